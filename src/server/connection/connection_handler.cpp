/*
 * Turns a request into a routine that sends it over HTTP. `Init` copies the address and versions
 * from the configuration. For `SendRequest`, `BuildRequest` describes the call, `Headers` adds the
 * token and versions, `Prepare` settles what is sent and what is logged, and `SendWithRetries`
 * transfers it and calls back. Analytics reports take a similar path but end in `SendOnce`, which
 * has no callback. A request that fails a check becomes a `Refuse` routine, so the caller has a
 * routine to start in either case.
 */
#include "server/connection/connection_handler.h"

#include <algorithm>
#include <stdexcept>

#include "data/database/i_game_db.h"
#include "data/events/event_state_model.h"
#include "data/profile/social_state_model.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/net/url.h"
#include "engine/resources/project_settings.h"
#include "server/connection/connection_config.h"
#include "server/connection/player_identity.h"
#include "util/logging/string_logging_extensions.h"

namespace glitzway::server {
namespace {

using engine::Coroutine;
using engine::HttpRequest;
using engine::LogInfo;

constexpr std::string_view kDefaultVersion = "1.0";
constexpr std::string_view kTokenHeader = "token";
constexpr std::string_view kUnsafeHeaders = "A header value spans lines, which would add headers of its own: not sent";

/// A request as it goes out, and its entry in the log.
struct Outgoing {
    HttpRequest request;
    std::string logEntry;
};

// The log entry is made from `loggedPath` and `loggedBody`, the request from `path` and `body`, so
// a request can send what its entry leaves out.
Outgoing Prepare(const ServerRequest& request, const std::string& serverUrl, const engine::HttpHeaders& headers) {
    std::string entry = fmt::format("SERVER REQUEST: {} ({}) info: \nUrl={}\nHeaders: ", request.name,
                                    request.body ? "POST" : "GET", engine::JoinUrl(serverUrl, request.loggedPath));
    // The token's header is listed with a blank value, which keeps the player's token out of the
    // log.
    for (const auto& [key, value] : headers)
        entry += fmt::format(R"("{}"="{}" )", key, key == kTokenHeader ? "" : value);
    entry += "\nBody: " + request.loggedBody.value_or("none");
    return {{.url = engine::JoinUrl(serverUrl, request.path), .body = request.body, .headers = headers}, entry};
}

void LogRequest(const Outgoing& outgoing) {
    using namespace util::StringLoggingExtensions;
    engine::Console().Log(Bold(Colored("ConnectionHandler", util::Colors::green)), outgoing.logEntry);
}

/// A line break in a value would end the header there and start another, such as a second "Host".
bool HasSafeHeaders(const engine::HttpHeaders& headers) {
    return std::ranges::none_of(
        headers, [](const auto& header) { return header.second.find_first_of("\r\n") != std::string::npos; });
}

// The argument is taken by value so that the coroutine owns it while suspended; a reference could
// dangle once the caller has returned. The two coroutines below do the same.
Coroutine SendOnce(Outgoing outgoing) {
    Response ignored;
    LogRequest(outgoing);
    co_yield Transfer(outgoing.request, ignored);
}

Coroutine SendWithRetries(Outgoing outgoing, ResponseHandler callback, std::string typeName) {
    Response response;
    // With 3 attempts and a wait of 0.5 seconds, a server that stays out of reach costs three
    // transfers and 1.5 seconds of waiting, since the wait follows the last attempt too.
    for (int attempts = 1;; ++attempts) {
        LogRequest(outgoing);
        co_yield Transfer(outgoing.request, response);
        if (!response.isFailedAttempt()) break;

        co_yield engine::Seconds{ConnectionHandler::RequestFailWaitTime};
        if (attempts == ConnectionHandler::MaxRequestRetries) {
            LogInfo("Failed to perform request {} times. Canceling request.", attempts);
            break;
        }
        if (!typeName.empty()) {
            LogInfo("Request [{}] failed with result [{}] retrying #{}", typeName, response.result, attempts);
        }
    }
    // Both breaks lead here, so the callback runs once, with the result and text of the last
    // attempt.
    callback(response.result, response.text);
}

// The `co_return` makes this a coroutine, so a refusal has the same shape as a request that is
// sent, and its reason arrives as the response text.
Coroutine Refuse(ResponseHandler callback, std::string reason) {
    engine::LogError("{}", reason);
    callback(RequestResult::BadRequest, reason);
    co_return;
}

ServerRequest BuildReport(KeshAnalyticsEventType eventType, const std::string& data, const std::string& endPoint) {
    switch (eventType) {
        using enum KeshAnalyticsEventType;
        case LevelReport: return ServerRequest::Post("AnalyticsLevelReport", "analytics/levelReport", data);
        case ReviveReport: return ServerRequest::Post("AnalyticsReviveReport", "analytics/reviveReport", data);
        case CinemaReport: return ServerRequest::Post("AnalyticsCinemaReport", "analytics/cinemaReport", data);
        // A custom report has no fixed path: it leaves the switch, and its end point becomes both
        // the path and part of the logged name.
        case CustomReport: break;
    }
    return ServerRequest::Post(fmt::format("AnalyticsCustomReport(endPoint:{})", endPoint), endPoint, data);
}

}  // namespace

void ConnectionHandler::Inject(engine::Injector& inject) {
    inject(_gameDB, _socialStateModel, _eventStateModel);
}

void ConnectionHandler::Init(engine::Ref<data::IGameDB> gameDB) {
    // A null argument leaves the present database in place.
    if (gameDB) _gameDB = *gameDB;
    // These three are read once, so a later change to the configuration needs another `Init` to
    // take effect.
    _url = ConnectionConfig::ServerUrl();
    _clientVersion = ConnectionConfig::Text("clientVersion", engine::Project().version);
    _clientConfigVersion = ConnectionConfig::Text("clientConfigVersion", kDefaultVersion);
}

Coroutine ConnectionHandler::SendRequest(RequestType type, ResponseHandler callback, const std::string& data,
                                         const SocialConnectData& socialConnectData,
                                         const std::string& uploadTableName) const {
    // The table's name is a segment of the upload's path, so without it there would be no table to
    // address.
    if (type == RequestType::UploadConfig && uploadTableName.empty()) {
        return Refuse(callback, "A configuration upload needs the name of its table");
    }
    return Send(BuildRequest(type, data, socialConnectData, uploadTableName), callback, engine::EnumName(type));
}

Coroutine ConnectionHandler::SendAnalyticsReport(KeshAnalyticsEventType eventType, const std::string& data,
                                                 const std::string& customEndPoint) const {
    if (eventType == KeshAnalyticsEventType::CustomReport && customEndPoint.empty()) {
        return Refuse(nullptr, "Custom end point missing for a custom analytics report");
    }
    const engine::HttpHeaders headers = Headers(data.size());
    if (!HasSafeHeaders(headers)) return Refuse(nullptr, std::string(kUnsafeHeaders));
    return SendOnce(Prepare(BuildReport(eventType, data, customEndPoint), _url, headers));
}

std::string ConnectionHandler::FirstCharToUpper(std::string_view text) {
    if (text.empty()) throw std::invalid_argument("ARGH!");
    // Only the first character changes: "level" becomes "Level", and "levelReport" becomes
    // "LevelReport".
    return engine::ToUpper(text.substr(0, 1)).append(text.substr(1));
}

Coroutine ConnectionHandler::Send(const ServerRequest& request, ResponseHandler callback, std::string typeName) const {
    const engine::HttpHeaders headers = Headers(request.body ? request.body->size() : 0);
    // Checked before any routine that logs a request is made, so a refused request leaves only its
    // error in the log.
    if (!HasSafeHeaders(headers)) return Refuse(callback, std::string(kUnsafeHeaders));
    return SendWithRetries(Prepare(request, _url, headers), callback, std::move(typeName));
}

engine::HttpHeaders ConnectionHandler::Headers(std::size_t bodyLength) const {
    // The token is looked up for each new request, so a changed one is used from the next request
    // on, while retries repeat the headers that they began with. The length is in bytes, not
    // characters: an "é" in UTF-8 counts as 2.
    return {{std::string(kTokenHeader), SyncInfo(SyncKeys::kToken)},
            {"clientVersion", _clientVersion},
            {"clientConfigVersion", _clientConfigVersion},
            {"Content-Length", std::to_string(bodyLength)},
            {"Content-Type", "application/json"}};
}

std::string ConnectionHandler::SyncInfo(std::string_view key) const {
    return _gameDB ? _gameDB->LoadSyncInfo(key) : std::string();
}

}  // namespace glitzway::server
