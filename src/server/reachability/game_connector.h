#pragma once

#include <string>

#include "core/modules/module.h"
#include "server/connection/request_result.h"

namespace glitzway::server {

/// Holds start-up until the server has accepted this version of the game, or the player chooses to go on without its
/// word. It does nothing unless the connection's configuration asks for a handshake.
class GameConnector : public core::Module {
protected:
    engine::Coroutine ModuleInitializer() override;

private:
    enum class HandshakeLoopState { TryHandshake, DisconnectedOnHold, CanContinue };

    void HandleHandshakeResponse(RequestResult result, const std::string& response);
    void HandleErrorResponse(RequestResult result, const std::string& response);
    void ShowDialog(std::string title, std::string message);

    HandshakeLoopState _handshakeState = HandshakeLoopState::TryHandshake;
};

}  // namespace glitzway::server
