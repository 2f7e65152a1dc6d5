#pragma once

#include <memory>

#include "engine/graphics/sprite.h"
#include "engine/ui/drawing/image.h"
#include "engine/ui/layout/rect_transform.h"
#include "presentation/panels/panel.h"
#include "runner/powerups/powerup_type.h"
#include "screens/widgets/powerup_icons.h"

namespace glitzway::screens {

/// The draining timer bar of one running power-up. It drains in game time, so it stands still while the run does.
class PowerupBar : public presentation::Panel {
public:
    static constexpr float BarWidth = 320;

    engine::Ref<engine::Transform> shine;
    engine::Ref<engine::RectTransform> bar;
    engine::Ref<engine::Image> icon;

    void Describe(engine::Fields& fields);

    runner::PowerupType type() const { return _type; }
    /// A type without a picture of its own (no `barIcon` in its row) keeps the one the bar showed last.
    void SetType(runner::PowerupType type, const PowerupIcons& icons);
    /// Refills the bar.
    void SetDuration(float seconds);
    void Show() override;

    /// Turns the shine at that many degrees a second and drains the bar. Answers whether it is empty.
    bool Update(float shineDegreesPerSecond);

private:
    void SetWidth(float width);

    runner::PowerupType _type{};
    float _duration = 0;
};

}  // namespace glitzway::screens
