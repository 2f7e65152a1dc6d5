#pragma once

#include "engine/injection/injector.h"

namespace glitzway::data {
class ServerTime;
}

namespace glitzway::server {

struct NetworkConnectionChangedSignal;

/// Sets the server clock again whenever it may have fallen behind: it stands still while the game is away, and cannot
/// be set while the network is.
class ClockRefresher : public engine::Injectable {
public:
    void Inject(engine::Injector& inject) override;
    void PostConstruct() override;

private:
    void OnResumed(float secondsAway);
    void OnConnectionChanged(bool connected);

    engine::Injected<data::ServerTime> _serverTime;
    engine::Injected<NetworkConnectionChangedSignal> _networkConnectionChangedSignal;
};

}  // namespace glitzway::server
