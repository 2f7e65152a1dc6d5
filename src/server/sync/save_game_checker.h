#pragma once

#include "engine/injection/injector.h"
#include "server/sync/model_sync_signals.h"

namespace glitzway::engine {
class GameObject;
}

namespace glitzway::server {

/// Shows an overlay, in whichever scene, for as long as the model sync is fetching the player's progress.
class SaveGameChecker : public engine::Injectable {
public:
    void Inject(engine::Injector& inject) override;
    void PostConstruct() override;

private:
    void OnSyncStarted();
    void OnSyncCompleted();

    engine::Injected<ModelSyncStartSignal> _modelSyncStartSignal;
    engine::Injected<ModelSyncCompletedSignal> _modelSyncCompletedSignal;
    engine::Ref<engine::GameObject> _overlay;
};

}  // namespace glitzway::server
