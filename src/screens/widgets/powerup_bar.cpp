#include "screens/widgets/powerup_bar.h"

#include "engine/base/time.h"

namespace glitzway::screens {

using runner::PowerupType;

void PowerupIcons::Describe(engine::Fields& fields) {
    fields("magnet", magnet);
    fields("doubler", doubler);
    fields("shoes", shoes);
    fields("costume", costume);
    fields("fame", fame);
}

std::shared_ptr<engine::Sprite> PowerupIcons::For(PowerupType type) const {
    switch (type) {
        case PowerupType::FAME_BOOST: return fame;
        case PowerupType::SUPER_COSTUME: return costume;
        case PowerupType::DOUBLE_STARS: return doubler;
        case PowerupType::MAGNET: return magnet;
        case PowerupType::SHOES: return shoes;
        case PowerupType::NONE:
        case PowerupType::BUBBLE: break;
    }
    return nullptr;
}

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
    const float drained = _duration > 0 ? BarWidth * engine::Time::deltaTime() / _duration : BarWidth;
    SetWidth(std::max(0.f, bar->sizeDelta().x - drained));
    return bar->sizeDelta().x <= 0;
}

void PowerupBar::SetWidth(float width) {
    bar->SetSizeDelta({width, bar->sizeDelta().y});
}

}  // namespace glitzway::screens
