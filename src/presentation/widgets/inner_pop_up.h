#pragma once

#include "engine/injection/view.h"

namespace glitzway::presentation {

/// True as a panel that hides the HUD opens, and false as it closes.
struct InnerPopUpHideHudElementsSignal : engine::Signal<bool> {};

/// Opens and closes a panel inside a screen, by the triggers "openPanel" and "closePanel" of its animator.
class InnerPopUpOpenClose : public engine::View {
public:
    void Describe(engine::Fields& fields) override;
    void Inject(engine::Injector& inject) override { inject(_hideHudElementsSignal); }

    void OpenPanel() { SetOpen(true); }
    void ClosePanel() { SetOpen(false); }

private:
    void SetOpen(bool open);

    engine::Ref<engine::GameObject> _maskSceneObject;
    bool _hideHudElements = false;
    engine::Injected<InnerPopUpHideHudElementsSignal> _hideHudElementsSignal;
};

/// Lets a pop-up's button remove it.
class DestroySelf : public engine::Behaviour {
public:
    void Describe(engine::Fields& fields) override { fields.Handler("KillPopup", this, &DestroySelf::KillPopup); }
    void KillPopup() { engine::Destroy(gameObject()); }
};

}  // namespace glitzway::presentation
