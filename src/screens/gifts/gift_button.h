#pragma once

#include "core/views/game_view.h"
#include "engine/animation/curve.h"
#include "util/routines/routine.h"

namespace glitzway::engine {
class Button;
class Text;
}  // namespace glitzway::engine

namespace glitzway::data {
class TickerService;
struct TimerLoopCompleteSignal;
}  // namespace glitzway::data

namespace glitzway::server {
class NetworkCheck;
}

namespace glitzway::screens {

class GiftService;

/// The free gift's button: lit while a gift is due, else showing the countdown of the shared reward timer, which
/// lights it when it runs out. A press opens the gift on the reveal screen; the opening restarts the countdown.
/// Without a connection at its start it stays hidden.
class GiftButtonView : public core::GameView {
public:
    void Describe(engine::Fields& fields) override;
    void Inject(engine::Injector& inject) override;
    void Start() override;
    void Update() override;

    void Init();
    void EnableGiftButtonUI();
    void DisableGiftButtonUI();
    void EnableGiftButton();
    void DisableGiftButton();
    void OnTimerLoopEnded(const std::string& id);
    void GiveGift();

protected:
    void AddListeners() override;
    void RemoveListeners() override;
    /// The ready and waiting looks call these last.
    virtual void OnShownReady() {}
    virtual void OnShownWaiting() {}

    engine::Ref<engine::Button> _gift;

private:
    void ApplyLook(bool ready);

    engine::Ref<engine::GameObject> _iconActive, _iconInActive, _shine, _freeText, _freeLabel;
    engine::Ref<engine::Text> _giftCounter;

    engine::Injected<GiftService> _giftService;
    engine::Injected<server::NetworkCheck> _networkCheck;
    engine::Injected<data::TickerService> _tickerService;
    engine::Injected<data::TimerLoopCompleteSignal> _timerLoopCompleteSignal;
};

/// The map's gift button, which also wobbles while a gift is due.
class GiftButton : public GiftButtonView {
public:
    void Describe(engine::Fields& fields) override;

    void PlayGiftButtonAnimation();
    void StopGiftButtonAnimation();

protected:
    void OnShownReady() override { PlayGiftButtonAnimation(); }
    void OnShownWaiting() override { StopGiftButtonAnimation(); }
    void OnDestroy() override;

private:
    engine::Coroutine Wobble();

    engine::Curve _easeType;
    float _animDuration = 0.65f;
    util::RoutineHandle _animationNode;
};

/// A gift that the tutorial gives once, due or not, and then shows as used.
class GiftButtonTutorial : public core::GameView {
public:
    void Describe(engine::Fields& fields) override;
    void Inject(engine::Injector& inject) override;
    void Start() override;

    void EnableGiftButton() { ApplyLook(true); }
    void DisableGiftButton() { ApplyLook(false); }
    void GiveGift();

private:
    void ApplyLook(bool ready);

    engine::Ref<engine::Button> _gift;
    engine::Ref<engine::GameObject> _shine, _iconActive, _iconInActive;
    engine::Injected<GiftService> _giftService;
    bool _given = false;
};

}  // namespace glitzway::screens
