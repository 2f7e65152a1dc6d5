/*
 * Goes through a canvas depth first, each object before its children and siblings in order, which
 * yields back to front. The state is passed by value, so what an object changes reaches its
 * descendants but not its siblings.
 */
#include "engine/ui/canvas_walker.h"

namespace glitzway::engine {

void CanvasWalker::Walk(const Canvas& canvas) {
    if (canvas.isOnScreen()) Walk(canvas.gameObject(), {.camera = canvas.viewer()});
}

void CanvasWalker::Walk(const GameObject& object, UiState state) {
    if (state.sunkenFace == &object.transform()) state.paintShift[3] += Vec4(state.sink, 0);
    // All parts affect the state before any component is visited, so their order on the object
    // does not decide who sees a change. A disabled canvas ends the walk for its whole branch.
    for (const auto& component : object.components()) {
        const auto* part = dynamic_cast<const UiBehaviour*>(component.get());
        if (!part) continue;
        if (part->enabled()) {
            part->Affect(state);
        } else if (dynamic_cast<const Canvas*>(part)) {
            return;
        }
    }
    for (const auto& component : object.components()) {
        if (component->isRunning()) Visit(*component, state);
    }
    for (const Transform* child : object.transform().children()) {
        if (child->gameObject().activeSelf()) Walk(child->gameObject(), state);
    }
}

}  // namespace glitzway::engine
