/*
 * Probes one address in an endless routine and keeps the outcome in `_isConnected`, which
 * `HasInternetConnection` reads. `PostConstruct` first stores a configured address, if there is
 * one, and then starts the loop, so the first probe already uses it. A change of state is
 * dispatched as a signal. One-off checks use the same address and time limit but leave the stored
 * state alone, and the rest of the class shows connection dialogs.
 */
#include "server/reachability/network_check.h"

#include "core/dispatch/routine_runner.h"
#include "data/parameters/general_parameter_config_model.h"
#include "engine/base/application.h"
#include "engine/base/random.h"
#include "engine/base/statics.h"
#include "engine/base/text.h"
#include "engine/net/url.h"
#include "engine/net/web_request.h"
#include "presentation/dialogs/general_dialog_service.h"
#include "server/connection/connection_config.h"

namespace glitzway::server {
namespace {

using engine::Console;
using engine::WebRequest;
namespace Application = engine::Application;

constexpr std::string_view kTag = "NetworkCheck";
constexpr float kCheckDelayTime = 5;
constexpr float kProbeTimeOut = 5;
constexpr int kLargestCacheBuster = 99'999'999;
/// Any game server answers this one with a body, and needs no login for it.
constexpr std::string_view kDefaultCheckPath = "serverTime";

// Kept as a static because `NetworkCheckUrl` is called without an instance. Empty means that the
// default address applies.
struct CheckAddress {
    std::string replacement;
};

engine::Coroutine CheckOnce(engine::Delegate<bool> callback) {
    const std::shared_ptr<WebRequest> probe = NetworkCheck::Probe(NetworkCheck::NetworkCheckUrl());
    co_yield probe;
    // Judged by the absence of an error, whereas the loop below asks for received bytes.
    callback(probe->error().empty());
}

}  // namespace

std::string NetworkCheck::NetworkCheckUrl() {
    const std::string& replacement = engine::Static<CheckAddress>().replacement;
    return replacement.empty() ? engine::JoinUrl(ConnectionConfig::ServerUrl(), kDefaultCheckPath) : replacement;
}

std::shared_ptr<WebRequest> NetworkCheck::Probe(std::string url) {
    return WebRequest::Send({.url = std::move(url), .followRedirects = true, .timeoutSeconds = kProbeTimeOut});
}

void NetworkCheck::Inject(engine::Injector& inject) {
    inject(_genericDialog, _generalParameterConfigModel, _routineRunner, _networkConnectionChangedSignal);
}

void NetworkCheck::PostConstruct() {
    if (std::string url = _generalParameterConfigModel->GetString("NetworkCheckUrl", ""); !url.empty()) {
        if (Application::isDebugBuild()) {
            Console().Log(kTag, "Overriding default network check url with url: " + url);
        }
        engine::Static<CheckAddress>().replacement = std::move(url);
    }
    _routineRunner->StartCoroutine(ProbeLoop());
}

engine::Coroutine NetworkCheck::ProbeLoop() {
    // A stream of its own, since the network's timing must not change what the game's rules draw.
    engine::RandomStream random(static_cast<std::uint64_t>(engine::Time::utcNow().ticks()));
    while (true) {
        // A changing number in the query makes each address differ, so that a cached answer is
        // unlikely to pass for a live one.
        const std::shared_ptr<WebRequest> probe =
            Probe(fmt::format("{}?p={}", NetworkCheckUrl(), random.Range(1, kLargestCacheBuster + 1)));
        co_yield probe;

        const bool connected = probe->bytesDownloaded() > 0;
        // Stores the new state and compares it with the old in one step, before listeners hear of
        // it. Starting from false, a first probe that succeeds dispatches true, while one that
        // fails dispatches nothing.
        if (std::exchange(_isConnected, connected) != connected) {
            engine::Guarded(kTag, [&] { _networkConnectionChangedSignal->Dispatch(connected); });
        }
        // The pause starts when the probe has ended. With a probe that runs into its 5 second
        // limit, rounds are about 10 seconds apart.
        co_yield engine::Seconds{kCheckDelayTime};
    }
}

void NetworkCheck::CheckInternetConnectionAsync(engine::Delegate<bool> callback) {
    _routineRunner->StartCoroutine(CheckOnce(callback));
}

void NetworkCheck::ShowNoConnectionPopup(std::string title, std::string message) {
    _genericDialog->Show({.title = std::move(title),
                          .message = std::move(message),
                          .hasCloseButton = false,
                          .buttons = {presentation::BasicDialogButtonData("OK")}},
                         true, false, false);
}

void NetworkCheck::ShowNoSocialServicePopup() {
    if (Application::platform() == engine::Platform::Android) {
        ShowNoConnectionPopup("Not Connected to Google Play", "Login to Google Play through device settings");
    } else {
        // Every platform other than Android gets the Game Center text.
        ShowNoConnectionPopup("Not connected to Game Center", "Login to Game Center through device settings");
    }
}

void NetworkCheck::SetFakeNoConnection(bool fake) {
    Console().Log(kTag, fmt::format("SetFakeNoConnection : {}", engine::BoolText(fake)));
    if (Application::isDebugBuild()) {
        // The flag masks only what `HasInternetConnection` returns. The loop goes on probing and
        // dispatching the real state.
        _fakeNoNetworkConnection = fake;
    } else {
        Console().LogError(kTag, "Faking no connection is only allowed in development builds");
    }
}

}  // namespace glitzway::server
