#pragma once

#include "engine/events/event.h"
#include "engine/ui/layout/rect_transform.h"
#include "presentation/panels/panel.h"

namespace glitzway::screens {

/// A fill that can run through whole laps before it settles on its target width. A lap ends at `lapWidth`, where the
/// fill starts again from nothing.
class ProgressBar : public presentation::Panel {
public:
    engine::Ref<engine::RectTransform> frame, fill;

    void Describe(engine::Fields& fields);

    void Initialize();
    /// As `Initialize`, and empties the fill.
    void Reset();
    /// Runs `laps` full laps of `lapWidth`, then fills to `targetWidth`.
    void SetTarget(float targetWidth, int laps, float lapWidth);

    /// Moves the fill at `speed` width units a second of real time.
    void UpdateProgress(float speed);
    engine::Event<float> updater;

    float progress() const { return _progress; }
    int lapsLeft() const { return _bars; }

private:
    void Idle(float) {}
    float Width() const { return fill->sizeDelta().x; }
    void SetWidth(float width);

    float _progress = 0;
    float _targetWidth = 0;
    int _bars = 0;
    float _cachedWidth = 0;
};

}  // namespace glitzway::screens
