#pragma once

#include "engine/ui/canvas.h"

namespace glitzway::engine {

/// What painting, hit-testing and inspecting have in common: going through a canvas from back to front.
class CanvasWalker {
public:
    /// Does nothing with a canvas that is not on screen.
    void Walk(const Canvas& canvas);

protected:
    virtual ~CanvasWalker() = default;
    /// For each running component of an active object. It must not change the tree.
    virtual void Visit(Component& component, const UiState& state) = 0;

private:
    void Walk(const GameObject& object, UiState state);
};

}  // namespace glitzway::engine
