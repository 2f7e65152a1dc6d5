/*
 * Animates the fill through an event: `SetTarget` puts `UpdateProgress` on `updater`, and arriving
 * puts `Idle` back, so the owner may go on raising `updater` when nothing moves.
 */
#include "screens/widgets/progress_bar.h"

#include "engine/base/math.h"
#include "engine/base/time.h"

namespace glitzway::screens {

void ProgressBar::Describe(engine::Fields& fields) {
    Panel::Describe(fields);
    fields("frame", frame);
    fields("fill", fill);
}

void ProgressBar::Initialize() {
    updater.Set({this, &ProgressBar::Idle});
    _progress = _targetWidth = 0;
    _bars = 0;
}

void ProgressBar::Reset() {
    Initialize();
    SetWidth(0);
}

void ProgressBar::SetTarget(float targetWidth, int laps, float lapWidth) {
    _targetWidth = targetWidth;
    _bars = laps;
    _cachedWidth = lapWidth;
    _progress = lapWidth > 0 ? targetWidth / lapWidth : 1;
    updater.Set({this, &ProgressBar::UpdateProgress});
}

void ProgressBar::UpdateProgress(float speed) {
    const float step = speed * engine::Time::unscaledDeltaTime();
    // `SetTarget(50, 2, 200)` fills to 200 twice, emptying after each, then goes from 0 to 50. One
    // call ends at most one lap and drops the rest of its step.
    if (_bars > 0) {
        SetWidth(engine::MoveTowards(Width(), _cachedWidth, step));
        if (Width() < _cachedWidth) return;
        --_bars;
        SetWidth(0);
        return;
    }
    SetWidth(engine::MoveTowards(Width(), _targetWidth, step));
    if (Width() != _targetWidth) return;
    updater.Set({this, &ProgressBar::Idle});
    // A target of a full lap ends empty, as a lap does, while `progress` still answers 1.
    if (_targetWidth >= _cachedWidth && _cachedWidth > 0) SetWidth(0);
}

void ProgressBar::SetWidth(float width) {
    fill->SetSizeDelta({width, fill->sizeDelta().y});
}

}  // namespace glitzway::screens
