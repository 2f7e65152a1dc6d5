/*
 * Steps an image through its colours on unscaled time. `Activate` must come first: it shows the
 * panel, goes back to the first colour and stamps the step's start, which each `Update` measures
 * from.
 */
#include "presentation/panels/panel.h"

namespace glitzway::presentation {

void ColorFader::Describe(engine::Fields& fields) {
    Panel::Describe(fields);
    fields("image", image);
    fields("colors", colors);
    fields("fadeDuration", fadeDuration);
    fields("keepLastColor", keepLastColor);
}

void ColorFader::SetupFader(float duration, std::vector<engine::Color> newColors, bool keepLast) {
    fadeDuration = duration;
    colors = std::move(newColors);
    keepLastColor = keepLast;
}

void ColorFader::Activate() {
    Show();
    _head = 0;
    _stepStart = engine::Time::unscaledTime();
    if (!colors.empty()) image->SetColor(colors.front());
}

bool ColorFader::Update() {
    // With no colours or just one there is nothing to blend, and the first `Update` finishes.
    if (_head + 1 < colors.size()) {
        // Four colours over 2 seconds give steps of 0.5, and the three blends between them take
        // about 1.5 seconds.
        float stepDuration = fadeDuration / static_cast<float>(colors.size());
        float share = stepDuration > 0 ? (engine::Time::unscaledTime() - _stepStart) / stepDuration : 1;
        image->SetColor(engine::Lerp(colors[_head], colors[_head + 1], share));
        if (!engine::Approximately(image->color(), colors[_head + 1])) return false;
        _stepStart = engine::Time::unscaledTime();
        // Reaching the last colour falls through, so the fader finishes in this same call.
        if (++_head + 1 < colors.size()) return false;
    }
    if (!keepLastColor) Hide();
    return true;
}

}  // namespace glitzway::presentation
