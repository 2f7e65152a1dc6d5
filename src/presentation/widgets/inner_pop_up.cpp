/*
 * Switches an animated panel between open and closed, with both handlers passing through SetOpen
 * so that trigger, mask and HUD signal agree.
 */
#include "presentation/widgets/inner_pop_up.h"

#include "engine/animation/animator.h"

namespace glitzway::presentation {

void InnerPopUpOpenClose::Describe(engine::Fields& fields) {
    fields("maskSceneObject", _maskSceneObject);
    fields("hideHudElements", _hideHudElements);
    fields.Handler("OpenPanel", this, &InnerPopUpOpenClose::OpenPanel);
    fields.Handler("ClosePanel", this, &InnerPopUpOpenClose::ClosePanel);
}

void InnerPopUpOpenClose::SetOpen(bool open) {
    GetComponent<engine::Animator>()->SetTrigger(open ? "openPanel" : "closePanel");
    // The mask changes at once, without waiting for the animation.
    engine::SetActive(_maskSceneObject, open);
    if (_hideHudElements) _hideHudElementsSignal->Dispatch(open);
}

}  // namespace glitzway::presentation
