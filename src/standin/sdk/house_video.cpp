/*
 * Runs the countdown of a house card frame by frame and decides from the elapsed time whether it
 * counts as watched.
 */
#include "standin/sdk/house_video.h"

#include <cmath>

#include "engine/ui/drawing/image.h"

namespace glitzway::standin {

void HouseVideo::Describe(engine::Fields& fields) {
    SystemSheet::Describe(fields);
    fields("seconds", _seconds);
    fields("progress", _progress);
    fields("playing", _playing);
    fields("finished", _finished);
}

// The button's own choice is ignored, so closing early by any route gives `kCancel`.
void HouseVideo::Choose(const std::string& /*choice*/) {
    SystemSheet::Choose(_elapsed >= _seconds ? kWatched : kCancel);
}

void HouseVideo::Update() {
    // Unscaled time keeps the countdown going while the game is paused by its time scale. The
    // clamp lets `_elapsed` reach `_seconds` exactly, which `Choose` tests for.
    _elapsed = std::min(_elapsed + engine::Time::unscaledDeltaTime(), _seconds);
    _progress->SetFillAmount(_elapsed / _seconds);

    // Rounding up shows 3 with 2.6 seconds left and 0 only at the very end. The text and cards
    // change only when this number does.
    const int left = static_cast<int>(std::ceil(_seconds - _elapsed));
    if (std::exchange(_secondsShown, left) == left) return;
    SetText("Countdown", fmt::format("Reward in {}", left));
    _playing->SetActive(left > 0);
    _finished->SetActive(left == 0);
}

}  // namespace glitzway::standin
