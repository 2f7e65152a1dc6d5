#pragma once

#include "engine/events/event.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/drawing/image.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/text/text.h"

namespace glitzway::screens {

/// The revive offer: a ring that drains in game time, the price and the balance, how far the next star is, and on the
/// first death of a run a video instead of the price. When the ring is empty the run ends. The HUD steps it.
class ReviveScreen : public engine::Behaviour {
public:
    void Describe(engine::Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    /// Makes the offer whole again.
    void Initialize();
    /// Ends the offer at the next step.
    void SkipRevive() { _timer = 0; }
    void SpeedupRevive() { _timer -= 1; }

    engine::Ref<engine::Transform> videoReward;
    /// A video was offered on this screen.
    bool videoReady = false;
    engine::Event<> updater;

private:
    void ReviveUpdate();
    void Idle() {}

    engine::Ref<engine::Text> _revivePrice, _bannerMessage, _hardCurrencyCountText, _counter;
    engine::Ref<engine::Transform> _shine;
    engine::Ref<engine::Image> _progress;
    engine::Ref<engine::RectTransform> _reviveButton;
    float _timer = 0;
};

}  // namespace glitzway::screens
