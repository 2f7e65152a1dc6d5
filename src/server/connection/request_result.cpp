/*
 * Turns the JSON error record inside a server answer into a `ServerErrorData`, and gives request
 * results their printable names. `FromResponse` parses the text through a small wrapper that
 * expects the record under `error`, logs it, and hands back an empty record when the JSON cannot
 * be read.
 */
#include "server/connection/request_result.h"

#include "engine/base/log.h"
#include "engine/types/json.h"

namespace glitzway::server {
namespace {

struct ErrorAnswer {
    void Describe(engine::Fields& fields) { fields("error", error); }

    ServerErrorData error;
};

}  // namespace

void DescribeEnum(engine::EnumNames<RequestResult>& names) {
    using enum RequestResult;
    // The order must follow the enum's values 0, 1 and 2.
    names.InOrder({"NoInternet", "OkWithErrorInside", "CantReachServer"});
    names("ClientUpdateRequired", ClientUpdateRequired);
    names("Continue", Continue);
    names("Ok", Ok);
    names("MovedPermanently", MovedPermanently);
    names("BadRequest", BadRequest);
    names("UnAuthorized", UnAuthorized);
    names("NotFound", NotFound);
    names("InternalServerError", InternalServerError);
}

ServerErrorData ServerErrorData::FromResponse(std::string_view response) {
    try {
        ServerErrorData error = engine::FromJsonText<ErrorAnswer>(response).error;
        engine::LogInfo("Handling server error message: {}", error.ToString());
        return error;
    } catch (const engine::JsonError&) {
        engine::LogWarning("The server's error message cannot be read");
        // `code` stays 0 here, so `asksForUpdate` is false and unreadable text does not count as
        // an update request.
        return {};
    }
}

void ServerErrorData::Describe(engine::Fields& fields) {
    fields("message", message);
    fields("type", type);
    fields("code", code);
    fields("title", title);
    fields("when", when);
}

std::string ServerErrorData::ToString() const {
    return fmt::format("ServerErrorData: message={} type={} code={} title={} when={}", message, type, code, title,
                       when);
}

}  // namespace glitzway::server
