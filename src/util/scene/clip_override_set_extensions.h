#pragma once

#include <string>

#include "engine/animation/animator.h"

/// An empty name stands for a missing clip.
namespace glitzway::util::ClipOverrideSetExtensions {

/// A line "original => override" for each pair.
std::string GetDump(const engine::ClipOverrideSet& set);
/// The pairs that really play another clip.
engine::ClipOverrideSet GetActivePairs(engine::ClipOverrideSet set);

}  // namespace glitzway::util::ClipOverrideSetExtensions
