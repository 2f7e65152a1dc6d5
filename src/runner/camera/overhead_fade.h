#pragma once

#include <vector>

#include "engine/graphics/renderer.h"
#include "engine/scene/behaviour.h"

namespace glitzway::runner {

/// Fades away, on the lens it sits on, what the runner has just rolled under: from behind and above, a banner that
/// the runner has passed would otherwise sweep over the lower half of the picture and hide the runner. Only what the
/// lens is about to pass over fades, its shadow with it, and each part takes its own look back once the lens has left
/// it behind. It keeps its lists from frame to frame, so that a frame allocates nothing.
class OverheadFade : public engine::Behaviour {
public:
    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Faded {
        engine::Ref<engine::Renderer> part;
        float alpha = 1;
        bool seen = false;
    };

    void Fade(engine::Renderer& part, float alpha);
    void RestoreUnseen();

    std::vector<Faded> _faded;
    /// The parts of the one fading now.
    std::vector<engine::Ref<engine::Renderer>> _parts;
};

}  // namespace glitzway::runner
