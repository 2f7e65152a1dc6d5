/*
 * Keeps the time left of a power-up as the width of its bar: `SetDuration` fills it, and `Update`,
 * called once a frame, takes off that frame's share.
 */
#include "screens/widgets/powerup_bar.h"

#include "engine/base/time.h"

namespace glitzway::screens {

using runner::PowerupType;

void PowerupBar::Describe(engine::Fields& fields) {
    Panel::Describe(fields);
    fields("shine", shine);
    fields("bar", bar);
    fields("icon", icon);
}

void PowerupBar::SetType(PowerupType type, const PowerupIcons& icons) {
    _type = type;
    if (auto sprite = icons.For(type)) icon->SetSprite(std::move(sprite));
}

void PowerupBar::SetDuration(float seconds) {
    _duration = seconds;
    SetWidth(BarWidth);
}

void PowerupBar::Show() {
    Panel::Show();
    SetWidth(BarWidth);
}

bool PowerupBar::Update(float shineDegreesPerSecond) {
    shine->Rotate({0, 0, shineDegreesPerSecond * engine::Time::unscaledDeltaTime()});
    // With a duration of 10 seconds, a frame of 0.02 takes 320 * 0.02 / 10 = 0.64 units. Without a
    // duration the whole bar goes in one step.
    const float drained = _duration > 0 ? BarWidth * engine::Time::deltaTime() / _duration : BarWidth;
    SetWidth(std::max(0.f, bar->sizeDelta().x - drained));
    return bar->sizeDelta().x <= 0;
}

void PowerupBar::SetWidth(float width) {
    bar->SetSizeDelta({width, bar->sizeDelta().y});
}

}  // namespace glitzway::screens
