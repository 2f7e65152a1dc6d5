#pragma once

#include "core/views/game_view.h"

namespace glitzway::server {
class NetworkCheck;
}

namespace glitzway::social {

/// Nothing in the game answers these.
struct RequestMultiplayerMatchSignal : engine::Signal<> {};
struct RequestMultiplayerQuickMatchSignal : engine::Signal<> {};
struct RequestMultiplayerInviteSignal : engine::Signal<> {};
struct RequestMultiplayerWaitingRoomSignal : engine::Signal<> {};

/// Asks for a match, or tells the player that there is no connection.
class MultiplayerButtonView : public core::MainView {
public:
    void Describe(engine::Fields& fields) override;
    void Inject(engine::Injector& inject) override;

    void OnClick();

private:
    engine::Injected<RequestMultiplayerMatchSignal> _requestMultiplayerMatchSignal;
    engine::Injected<server::NetworkCheck> _networkCheck;
};

/// The three ways into a match.
class AndroidMultiplayerView : public core::GameView {
public:
    void Describe(engine::Fields& fields) override;
    void Inject(engine::Injector& inject) override;

    void OnQuickMatchClick() { _multiplayerQuickMatch->Dispatch(); }
    void OnInviteClick() { _multiplayerInvite->Dispatch(); }
    void OnWaitingForInviteClick() { _multiplayerWaitForInvite->Dispatch(); }

private:
    engine::Injected<RequestMultiplayerQuickMatchSignal> _multiplayerQuickMatch;
    engine::Injected<RequestMultiplayerInviteSignal> _multiplayerInvite;
    engine::Injected<RequestMultiplayerWaitingRoomSignal> _multiplayerWaitForInvite;
};

}  // namespace glitzway::social
