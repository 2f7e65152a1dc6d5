/*
 * Moves a panel's root between two anchors. `Activate` and `Deactivate` choose the anchor and the
 * speed, and the owner then calls `Update` each frame until it answers true; `Show` and `Hide`
 * choose the same anchors but jump there.
 */
#include "screens/widgets/slide_element.h"

#include "engine/base/math.h"
#include "engine/base/time.h"

namespace glitzway::screens {

void SlideElement::Describe(engine::Fields& fields) {
    fields("element", element);
    fields("inactiveAnchore", inactiveAnchore);
    fields("activeAnchore", activeAnchore);
    fields("activateSpeed", activateSpeed);
    fields("deactivateSpeed", deactivateSpeed);
}

void SlideElement::Activate() {
    element.Show();
    Target(activeAnchore, activateSpeed);
}

void SlideElement::Deactivate() {
    element.Hide();
    Target(inactiveAnchore, deactivateSpeed);
}

void SlideElement::Show() {
    element.Show();
    Target(activeAnchore, activateSpeed);
    // The target is set as well, so a slide under way is replaced and the next step has no
    // distance left to go.
    element.rootPanel->transform().SetPosition(activeAnchore->position());
}

void SlideElement::Hide() {
    Target(inactiveAnchore, deactivateSpeed);
    element.rootPanel->transform().SetPosition(inactiveAnchore->position());
    element.Hide();
}

bool SlideElement::Step() {
    // Before a first target is chosen there is nowhere to go, which counts as arrived.
    if (!_target) return true;
    const engine::Vec3 goal = _target->position();
    engine::Transform& root = element.rootPanel->transform();
    root.SetPosition(engine::MoveTowards(root.position(), goal, _currentSpeed * engine::Time::unscaledDeltaTime()));
    return root.position() == goal;
}

void SlideElement::Target(engine::Ref<engine::Transform> anchor, float speed) {
    _target = std::move(anchor);
    _currentSpeed = speed;
}

}  // namespace glitzway::screens
