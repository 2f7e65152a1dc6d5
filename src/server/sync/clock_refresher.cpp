/*
 * Refreshes the server time on the application's resume event and on a regained connection; Inject
 * must run before PostConstruct, which adds a listener to the injected signal.
 */
#include "server/sync/clock_refresher.h"

#include "core/kernel/game_application.h"
#include "data/clock/server_time.h"
#include "server/reachability/network_check.h"

namespace glitzway::server {

void ClockRefresher::Inject(engine::Injector& inject) {
    inject(_serverTime, _networkConnectionChangedSignal);
}

void ClockRefresher::PostConstruct() {
    core::GameApplication::Existing()->applicationEvents().Resumed += {this, &ClockRefresher::OnResumed};
    _networkConnectionChangedSignal->AddListener({this, &ClockRefresher::OnConnectionChanged});
}

void ClockRefresher::OnResumed(float /*secondsAway*/) {
    _serverTime->Refresh();
}

void ClockRefresher::OnConnectionChanged(bool connected) {
    // Losing the connection asks for nothing; the refresh waits until it is back.
    if (connected) _serverTime->Refresh();
}

}  // namespace glitzway::server
