/*
 * Runs a timed offer that ends the run unless it is taken. OnEnable fills in the texts, places the
 * controls and hands the updater to ReviveUpdate, which drains the timer. SkipRevive and
 * SpeedupRevive only change that timer, so a refusal and a timeout end the run along the same
 * path.
 */
#include "screens/hud/revive_screen.h"

#include "engine/audio/audio_manager.h"
#include "engine/base/text.h"
#include "engine/base/time.h"
#include "runner/runtime/game_runtime.h"
#include "screens/hud/level_ui.h"
#include "screens/shop/format_utility.h"

namespace glitzway::screens {

using runner::GameRuntime;

namespace {

/// The buy control sits in the middle, or to the left of the video.
constexpr engine::Vec2 kBuyAlone{0, -286}, kBuyBesideVideo{-186, -286};
constexpr float kMusicUnderOffer = 0.5f;

}  // namespace

void ReviveScreen::Describe(engine::Fields& fields) {
    fields("revivePrice", _revivePrice);
    fields("bannerMessage", _bannerMessage);
    fields("shine", _shine);
    fields("progress", _progress);
    fields("videoReward", videoReward);
    fields("hardCurrencyCountText", _hardCurrencyCountText);
    fields("counter", _counter);
    fields("reviveButton", _reviveButton);
    fields.Handler("SpeedupRevive", this, &ReviveScreen::SpeedupRevive);
    fields.Handler("SkipRevive", this, &ReviveScreen::SkipRevive);
}

void ReviveScreen::Initialize() {
    LevelUI& hud = *LevelUI::instance();
    // The duration divides the timer in ReviveUpdate, so it must not be 0. The 1 is written into
    // the HUD's own field and stays there.
    if (hud.reviveDuration == 0) hud.reviveDuration = 1;
    if (GameRuntime::Runtime)
        _revivePrice->SetText(FormatUtility::GetCommaFormatedPrice(GameRuntime::Runtime->reviveCost()));
    _timer = hud.reviveDuration;
    videoReward->SetLocalScale(engine::Vec3(1));
    // Initialize alone does not start the countdown; OnEnable does so once the screen is filled
    // in.
    updater.Set({this, &ReviveScreen::Idle});
}

void ReviveScreen::OnEnable() {
    if (!LevelUI::instance() || !GameRuntime::Runtime) return;
    Initialize();
    LevelUI& hud = *LevelUI::instance();
    const GameRuntime& run = *GameRuntime::Runtime;
    _hardCurrencyCountText->SetText(
        FormatUtility::GetCommaFormatedPrice(hud.currencyState().GetCurrencyAmount(data::CurrencyKey::HARD)));
    _bannerMessage->SetText(fmt::format("Only <color=#FFB400FF>{}</color> left to get to next star",
                                        run.currentObjective().GetSegmentLeftMessage()));
    videoReward->gameObject().SetActive(false);
    _reviveButton->SetAnchoredPosition(kBuyAlone);
    videoReady = false;
    if (hud.rewardedAds().IsAdReady() && run.reviveCount() == 0) {
        videoReward->gameObject().SetActive(true);
        videoReady = true;
        _reviveButton->SetAnchoredPosition(kBuyBesideVideo);
    }
    updater.Set({this, &ReviveScreen::ReviveUpdate});
    engine::AudioManager::SetPlaylistMasterVolume(kMusicUnderOffer);
}

void ReviveScreen::OnDisable() {
    updater.Set({this, &ReviveScreen::Idle});
    engine::AudioManager::SetPlaylistMasterVolume(1);
}

void ReviveScreen::ReviveUpdate() {
    const LevelUI& hud = *LevelUI::instance();
    _shine->Rotate({0, 0, hud.uiShineRotationSpeed * engine::Time::unscaledDeltaTime()});
    // SpeedupRevive can push the timer below zero: 0.4 less 1 is -0.6, which is raised to 0 before
    // it is shown. Unlike the shine, this step stands still while game time does.
    _timer = std::max(0.f, _timer - engine::Time::deltaTime());
    _counter->SetText(engine::SignificantDigitsText(_timer, 0));
    _progress->SetFillAmount(_timer / hud.reviveDuration);
    if (_progress->fillAmount() > 0) return;
    // Going idle before the report keeps the refusal from being sent again on the next frame.
    updater.Set({this, &ReviveScreen::Idle});
    GameRuntime::Runtime->ReviveReport(false);
    GameRuntime::Runtime->end().Finish();
}

}  // namespace glitzway::screens
