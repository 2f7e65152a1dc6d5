#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/events/delegate.h"
#include "engine/types/enum_names.h"

namespace glitzway::engine {
class Fields;
}

namespace glitzway::server {

/// How a request ended. The server's status header may carry any other number, which is passed on as it is.
enum class RequestResult : std::int32_t {
    NoInternet = 0,
    OkWithErrorInside = 1,
    CantReachServer = 2,
    ClientUpdateRequired = 17,
    Continue = 100,
    Ok = 200,
    MovedPermanently = 301,
    BadRequest = 400,
    UnAuthorized = 401,
    NotFound = 404,
    InternalServerError = 500,
};
void DescribeEnum(engine::EnumNames<RequestResult>& names);

/// Takes the result and the answer's text, which after a failed transfer is the reason.
using ResponseHandler = engine::Delegate<RequestResult, std::string>;

/// What an answer with the result `OkWithErrorInside` holds.
struct ServerErrorData {
    /// Empty when the answer holds no such record.
    static ServerErrorData FromResponse(std::string_view response);

    void Describe(engine::Fields& fields);
    std::string ToString() const;
    /// The message is then the address of the update.
    bool asksForUpdate() const { return code == static_cast<int>(RequestResult::ClientUpdateRequired); }

    std::string message;
    std::string type;
    int code = 0;
    std::string title;
    std::string when;
};

}  // namespace glitzway::server
