#pragma once

#include "core/views/game_view.h"
#include "engine/scene/scenes.h"
#include "monetization/bridge/startup/core_services.h"

namespace glitzway::monetization {

/// Put into each scene, to leave a bread crumb when that scene closes.
class OnSceneUnloadCrashTools : public core::GameView {
public:
    void Inject(engine::Injector& inject) override {
        GameView::Inject(inject);
        inject(_crashTools);
    }

    void OnDestroy() override {
        if (_crashTools) _crashTools->AddBreadCrumb("On scene closing: " + engine::Scenes::activeName());
        GameView::OnDestroy();
    }

private:
    engine::Injected<ICrashTools> _crashTools;
};

}  // namespace glitzway::monetization
