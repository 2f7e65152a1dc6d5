#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/game_object.h"

namespace glitzway::presentation {

/// How long a panel or a screen of the interface takes to come or to go, so that it never replaces what was there in
/// one frame: long enough that the most different pictures change by a little each frame, short enough not to wait.
inline constexpr float kFadeSeconds = 0.3f;

/// Fades an interface object's group in from nothing, at any time scale, and calls `then` once it is whole. The
/// object keeps a group of its own, which it gains here when it has none.
engine::Tween FadeIn(engine::GameObject& root, float seconds = kFadeSeconds, engine::Delegate<> then = nullptr);
/// Fades it out to nothing at any time scale, taking no taps from the start, and calls `then` at the end. Fading it in
/// again stops this fade, and `then` with it.
engine::Tween FadeOut(engine::GameObject& root, engine::Delegate<> then, float seconds = kFadeSeconds);
/// Fades it out so, and destroys it at the end.
engine::Tween FadeOutAndDestroy(engine::GameObject& root, float seconds = kFadeSeconds);

}  // namespace glitzway::presentation
