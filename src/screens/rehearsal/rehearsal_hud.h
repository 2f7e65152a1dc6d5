#pragma once

#include <vector>

#include "engine/ui/drawing/image.h"
#include "engine/ui/text/text.h"
#include "runner/hud/i_run_hud.h"
#include "runner/player/player_commands.h"

namespace glitzway::screens {

/// The least that a run needs over it to be played from start to result: the numbers, tips, a pause, the revive offer
/// and the result. It has no countdown, shop, adverts or friends.
class RehearsalHud : public engine::Behaviour, public runner::IRunHud {
public:
    void Describe(engine::Fields& fields) override;
    void Awake() override;
    void Update() override;

    runner::HudState state() const override { return _state; }
    void SetState(runner::HudState state) override;
    void EndCountDown() override { SetState(runner::HudState::RUN); }
    void ScreenLock(bool cacheTime) override;
    void ScreenUnlock() override;
    void Flash(float duration, std::vector<engine::Color> colors) override;
    bool videoReady() const override { return false; }
    int lastDeficiency() const override { return _lastDeficiency; }

private:
    void OnRunStart();
    void ShowTip(std::string tip);
    void ShowCommand(runner::PlayerCommands command);
    void ShowStars(int count);
    void OfferRevive();
    void EndRun();
    runner::RunResult Result() const;

    void OnSkip();
    void OnPause();
    void OnResume() { SetState(runner::HudState::RUN); }
    void OnRevive();
    void OnDecline();
    void OnRetry();
    void OnLeave();

    engine::Ref<engine::GameObject> _running, _skip, _paused, _revive, _result;
    engine::Ref<engine::Text> _score, _coins, _progress, _tip, _reviveText, _revivePrice, _resultTitle, _resultText;
    engine::Ref<engine::Image> _bar, _flash;
    /// Three over the run, and three on the result.
    std::vector<engine::Ref<engine::GameObject>> _stars;

    runner::HudState _state = runner::HudState::START;
    float _tipSecondsLeft = 0;
    std::optional<float> _timeScaleBehindLock;
    int _lastDeficiency = 0;
};

}  // namespace glitzway::screens
