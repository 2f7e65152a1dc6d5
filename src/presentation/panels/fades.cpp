/*
 * Fades an interface object by tweening the alpha of its canvas group. `FadeIn` and `FadeOut`
 * first set whether the group takes input and then share `FadeTo`, which removes the group's
 * running tweens, so the latest call wins.
 */
#include "presentation/panels/fades.h"

#include "engine/ui/canvas_group.h"

namespace glitzway::presentation {

namespace {

engine::Tween FadeTo(engine::CanvasGroup& group, float alpha, float seconds, engine::Delegate<> then) {
    engine::Tweens::DestroyAllOf(group);
    return engine::Tweens::Value(
        group, [](engine::CanvasGroup& self) { return self.alpha(); },
        [](engine::CanvasGroup& self, float value) { self.SetAlpha(value); }, alpha,
        {.duration = seconds, .ease = engine::Ease::SineInOut, .unscaledTime = true, .onComplete = std::move(then)});
}

}  // namespace

engine::Tween FadeIn(engine::GameObject& root, float seconds, engine::Delegate<> then) {
    engine::CanvasGroup& group = *root.GetOrAddComponent<engine::CanvasGroup>();
    // Starts from nothing even if the group was partly visible; `FadeOut` has no such reset.
    group.SetAlpha(0);
    group.SetInteractable(true);
    // Taps are accepted from the start of the fade, not from its end.
    group.SetBlocksRaycasts(true);
    return FadeTo(group, 1, seconds, std::move(then));
}

engine::Tween FadeOut(engine::GameObject& root, engine::Delegate<> then, float seconds) {
    engine::CanvasGroup& group = *root.GetOrAddComponent<engine::CanvasGroup>();
    group.SetInteractable(false);
    group.SetBlocksRaycasts(false);
    return FadeTo(group, 0, seconds, std::move(then));
}

engine::Tween FadeOutAndDestroy(engine::GameObject& root, float seconds) {
    // The callback runs after this function has returned, so it captures a Ref of its own.
    engine::Ref<engine::GameObject> object(&root);
    return FadeOut(
        root, [object] { engine::Destroy(object); }, seconds);
}

}  // namespace glitzway::presentation
