#pragma once

namespace glitzway::engine {

/// How a motion gathers and loses speed. The back eases overshoot: in before leaving, out before arriving.
enum class Ease { Linear, SineIn, SineOut, SineInOut, BackIn, BackOut };

/// The share of the way covered after the share `t` of the time. Exactly 0 at 0 and exactly 1 at 1.
float Eased(Ease ease, float t);

}  // namespace glitzway::engine
