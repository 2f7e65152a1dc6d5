#pragma once

#include <memory>
#include <string>

#include "data/clock/i_reachability.h"
#include "engine/injection/injector.h"
#include "engine/routines/coroutine.h"

namespace glitzway::engine {
class WebRequest;
}

namespace glitzway::core {
class IRoutineRunner;
}
namespace glitzway::data {
class GeneralParameterConfigModel;
}
namespace glitzway::presentation {
class IGeneralDialogService;
}

namespace glitzway::server {

/// Whether the internet can be reached now.
struct NetworkConnectionChangedSignal : engine::Signal<bool> {};

/// Knows whether the internet can be reached, by fetching one address every few seconds for as long as the game runs.
/// Until the first answer it counts as out of reach.
class NetworkCheck : public engine::Injectable, public data::IReachability {
public:
    /// The general parameter of that name, or else an address on the game server.
    static std::string NetworkCheckUrl();
    /// Fetches a check address. A probe is given up on sooner than an ordinary request, since what it asks is whether
    /// an answer comes at all, and a failed request waits for one before it can say why it failed.
    static std::shared_ptr<engine::WebRequest> Probe(std::string url);

    void Inject(engine::Injector& inject) override;
    void PostConstruct() override;

    bool HasInternetConnection() override { return _isConnected && !_fakeNoNetworkConnection; }
    /// Asks now, and leaves the known state as it is.
    void CheckInternetConnectionAsync(engine::Delegate<bool> callback);

    void ShowNoConnectionPopup() { ShowNoConnectionPopup("", "No internet Connection"); }
    void ShowNoConnectionPopup(std::string title, std::string message);
    /// For a games service that the player is not signed in to.
    void ShowNoSocialServicePopup();

    /// Development builds only.
    void SetFakeNoConnection(bool fake);
    bool IsFakingNoConnection() const { return _fakeNoNetworkConnection; }

private:
    engine::Coroutine ProbeLoop();

    engine::Injected<presentation::IGeneralDialogService> _genericDialog;
    engine::Injected<data::GeneralParameterConfigModel> _generalParameterConfigModel;
    engine::Injected<core::IRoutineRunner> _routineRunner;
    engine::Injected<NetworkConnectionChangedSignal> _networkConnectionChangedSignal;

    bool _isConnected = false;
    bool _fakeNoNetworkConnection = false;
};

}  // namespace glitzway::server
