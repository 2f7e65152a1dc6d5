/*
 * Narrows the clip in the UI state to the mask's rectangle in screen pixels.
 */
#include "engine/ui/drawing/mask.h"

#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/layout/screen_space.h"

namespace glitzway::engine {

void Mask::Affect(UiState& state) const {
    const Rect rect = rectTransform().rect();
    // An empty clip hides everything, whereas an unset one hides nothing.
    const Rect pixels = HasArea(rect) ? ToScreen(rect, transform(), state.camera) : Rect{};
    state.clip = state.clip ? Overlap(*state.clip, pixels) : pixels;
}

}  // namespace glitzway::engine
