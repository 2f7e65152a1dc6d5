/*
 * Puts an overlay on screen when the sync's start signal fires and destroys it when the completed
 * signal does. Inject must run before PostConstruct, which subscribes to both injected signals.
 * The two handlers share `_overlay`, where null means that none is showing.
 */
#include "server/sync/save_game_checker.h"

#include "engine/base/log.h"
#include "engine/resources/resources.h"
#include "engine/scene/game_object.h"

namespace glitzway::server {
namespace {
constexpr std::string_view kOverlay = "UpdatingGameProgress";
}

void SaveGameChecker::Inject(engine::Injector& inject) {
    inject(_modelSyncStartSignal, _modelSyncCompletedSignal);
}

void SaveGameChecker::PostConstruct() {
    _modelSyncStartSignal->AddListener({this, &SaveGameChecker::OnSyncStarted});
    _modelSyncCompletedSignal->AddListener({this, &SaveGameChecker::OnSyncCompleted});
}

void SaveGameChecker::OnSyncStarted() {
    engine::LogWarning(">>>> Progress updater: UPDATE STARTED");
    // A second start before a completion keeps the overlay already up, since overwriting the
    // pointer would leave the first one with nothing to destroy it.
    if (_overlay) return;
    const engine::Ref<engine::GameObject> overlay = engine::Resources::LoadTemplate(kOverlay);
    if (!overlay) return engine::LogError("there is no template {}", kOverlay);

    _overlay = engine::Instantiate(overlay);
    _overlay->SetActive(true);
    _overlay->SetPersistent(true);
}

void SaveGameChecker::OnSyncCompleted() {
    engine::LogWarning(">>>> Progress updater: UPDATE COMPLETED");
    // The member is cleared as well, so that the next start builds a new overlay.
    if (_overlay) engine::Destroy(std::exchange(_overlay, nullptr));
}

}  // namespace glitzway::server
