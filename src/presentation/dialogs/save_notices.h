#pragma once

#include <string>
#include <vector>

#include "core/lifecycle/lifecycle_signals.h"
#include "engine/injection/injector.h"
#include "engine/storage/save_health.h"

namespace glitzway::presentation {

class IGeneralDialogService;

/// Tells the player in the general dialog when their progress stops reaching the disk: once as saving starts to
/// fail, and again only if it fails again after having worked. The game goes on meanwhile, and every later save tries
/// again. What the stores had to say before any screen was up waits for the first scene, and so does a failure of
/// that time; what they say later shows at once. Lives for the whole game.
class SaveNotices : public engine::Injectable {
public:
    void Inject(engine::Injector& inject) override;
    void PostConstruct() override;

private:
    void OnSaveHealthChanged(engine::SaveFault fault);
    void OnFirstSceneLoaded(const std::string& sceneName);
    void OnTold();
    void ShowNotices() const;
    void ShowFailure(engine::SaveFault fault) const;
    void Show(std::string title, std::string message) const;

    engine::Injected<IGeneralDialogService> _dialog;
    engine::Injected<core::FirstSceneLoadedSignal> _firstSceneLoaded;
    bool _screenIsUp = false;
    bool _failing = false;
};

}  // namespace glitzway::presentation
