/*
 * Alters the state that a walk passes down: alphas multiply, so 0.5 inside 0.5 gives 0.25, and a
 * blocked raycast stays blocked.
 */
#include "engine/ui/canvas_group.h"

#include "engine/types/fields.h"

namespace glitzway::engine {

void CanvasGroup::Describe(Fields& fields) {
    fields("alpha", _alpha);
    fields("interactable", _interactable);
    fields("blocksRaycasts", _blocksRaycasts);
}

void CanvasGroup::Affect(UiState& state) const {
    state.alpha *= _alpha;
    state.blocksRaycasts &= _blocksRaycasts;
}

}  // namespace glitzway::engine
