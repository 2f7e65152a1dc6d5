/*
 * Runs the version handshake at start-up as a loop over `_handshakeState`. `ModuleInitializer`
 * sends the request and waits. The response handler either ends the loop or opens a dialog, which
 * puts the loop on hold until a button sets the next state. The module's routine ends only once
 * the state is `CanContinue`.
 */
#include "server/reachability/game_connector.h"

#include "core/services/service_resolver.h"
#include "data/database/i_game_db.h"
#include "presentation/dialogs/general_dialog_service.h"
#include "server/connection/connection_config.h"
#include "server/connection/connection_handler.h"

namespace glitzway::server {
namespace {

using engine::LogInfo;

constexpr float kHoldPollSeconds = 1;

}  // namespace

engine::Coroutine GameConnector::ModuleInitializer() {
    if (!ConnectionConfig::WantsHandshake()) co_return;

    LogInfo("Handshake Start ------------");
    ConnectionHandler connectionHandler;
    connectionHandler.Init(nullptr);
    const ResponseHandler onResponse(this, &GameConnector::HandleHandshakeResponse);

    // Set here rather than left to the field's initial value, so a second run starts with a
    // request too.
    _handshakeState = HandshakeLoopState::TryHandshake;
    while (_handshakeState != HandshakeLoopState::CanContinue) {
        if (_handshakeState == HandshakeLoopState::TryHandshake) {
            const engine::Coroutine request =
                connectionHandler.SendRequest(ConnectionHandler::RequestType::GetVersion, onResponse);
            // The handler is expected to change the state before this routine ends. If the state
            // is still `TryHandshake`, the loop sends another request.
            co_yield request;
        } else {
            // A button only sets the state, so its effect shows at the next poll, up to about a
            // second later.
            co_yield engine::Seconds{kHoldPollSeconds};
        }
    }
    LogInfo("Handshake end ------------");
}

void GameConnector::HandleHandshakeResponse(RequestResult result, const std::string& response) {
    LogInfo("HandleHandshakeResponse (result={})\nresponse={}", result, response);
    if (result != RequestResult::Ok) return HandleErrorResponse(result, response);

    _handshakeState = HandshakeLoopState::CanContinue;
    LogInfo("HandleGetVersionResponse - no update required");
}

void GameConnector::HandleErrorResponse(RequestResult result, const std::string& response) {
    LogInfo("GameConnector.HandleErrorResponse (result={})\nresponse: {}", result, response);
    switch (result) {
        case RequestResult::NoInternet:
            return ShowDialog("Connection Error",
                              "Unable to connect with server. Check you internet connection and try again");
        case RequestResult::OkWithErrorInside:
            // Code 17 asks for an update. Another code, or a text that could not be read and so
            // has code 0, falls through to the maintenance dialog.
            if (const auto error = ServerErrorData::FromResponse(response); error.asksForUpdate()) {
                return ShowDialog(error.title,
                                  fmt::format("You must update your game - update initiated (url={}).", error.message));
            }
            [[fallthrough]];
        case RequestResult::CantReachServer:
            return ShowDialog("Server under maintenance", "Server is under maintenance. Please try again in 1 hour.");
        default: return ShowDialog("", "");
    }
}

void GameConnector::ShowDialog(std::string title, std::string message) {
    // Each button stores the state it leads to; the loop does the rest.
    auto choice = [this](std::string caption, HandshakeLoopState next) {
        return presentation::DialogButtonData{std::move(caption), {this, [this, next] { _handshakeState = next; }}};
    };
    // There is no close button, since closing without a choice would leave the loop on hold.
    const presentation::GeneralDialogData dialog{
        .title = std::move(title),
        .message = std::move(message),
        .hasCloseButton = false,
        .buttons = {choice("Retry", HandshakeLoopState::TryHandshake),
                    choice("Continue without handshake", HandshakeLoopState::CanContinue)}};

    // Must come before `Show`. Set afterwards, it could overwrite a choice already made and hold
    // the loop with no dialog left to release it.
    _handshakeState = HandshakeLoopState::DisconnectedOnHold;
    const auto dialogService = _serviceResolver->Get<presentation::IGeneralDialogService>();
    if (dialogService && dialogService->Show(dialog, true, false, false)) return;

    engine::LogError("GameConnector has no dialog to ask with, and goes on without a handshake");
    // Without a dialog nobody could end the hold, and start-up would wait forever.
    _handshakeState = HandshakeLoopState::CanContinue;
}

}  // namespace glitzway::server
