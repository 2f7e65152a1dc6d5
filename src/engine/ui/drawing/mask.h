#pragma once

#include "engine/ui/ui_behaviour.h"

namespace glitzway::engine {

/// Hides, from the eye and from the pointer, whatever of its object and those below lies outside its rectangle. A
/// turned mask clips to the upright box around it, and one of negative size hides everything.
class Mask : public UiBehaviour {
public:
    void Affect(UiState& state) const override;
};

}  // namespace glitzway::engine
