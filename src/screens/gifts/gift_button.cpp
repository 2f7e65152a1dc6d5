/*
 * Drives a gift button with two looks, ready and waiting, from the reward timer, and hands a press
 * to the unlock screen. Start picks the first look; the timer's signal later turns it to ready,
 * and the callback given to the unlock screen turns it back and starts a new countdown. The looks
 * end in hooks through which the derived button starts and stops its wobble routine. The
 * tutorial's button has a press and looks of its own, without timer or wobble, and a flag that
 * makes it give once.
 */
#include "screens/gifts/gift_button.h"

#include "data/clock/ticker_service.h"
#include "engine/audio/audio_manager.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "screens/gifts/gift_service.h"
#include "screens/reveals/unlock_screen.h"
#include "screens/sounds.h"
#include "server/reachability/network_check.h"
#include "util/routines/routine_manager.h"

namespace glitzway::screens {

namespace {

// The easing curve's value is multiplied by this: 1 gives 15 degrees, 0.5 gives 7.5, and a
// negative value swings the other way.
constexpr float kSwingDegrees = 15;
constexpr float kFirstSwingDelay = 0.5f;
constexpr float kSwingPause = 1;

}  // namespace

void GiftButtonView::Describe(engine::Fields& fields) {
    fields("gift", _gift);
    fields("iconActive", _iconActive);
    fields("iconInActive", _iconInActive);
    fields("shine", _shine);
    fields("freeText", _freeText);
    fields("freeLabel", _freeLabel);
    fields("giftCounter", _giftCounter);
    fields.Handler("GiveGift", this, &GiftButtonView::GiveGift);
}

void GiftButtonView::Inject(engine::Injector& inject) {
    GameView::Inject(inject);
    inject(_giftService, _networkCheck, _tickerService, _timerLoopCompleteSignal);
}

void GiftButtonView::AddListeners() {
    _timerLoopCompleteSignal->AddListener({this, &GiftButtonView::OnTimerLoopEnded});
}

void GiftButtonView::RemoveListeners() {
    _timerLoopCompleteSignal->RemoveListener({this, &GiftButtonView::OnTimerLoopEnded});
}

void GiftButtonView::Start() {
    GameView::Start();
    if (!_networkCheck->HasInternetConnection()) return gameObject().SetActive(false);
    Init();
}

// A running timer means waiting, and an expired one means that a gift is due. With neither there
// is no countdown yet, so DisableGiftButton starts one besides setting the look.
void GiftButtonView::Init() {
    if (_tickerService->IsTimerRunning(data::TickerService::RewardTimerID)) return DisableGiftButtonUI();
    if (_tickerService->RewardTimerExpired()) return EnableGiftButtonUI();
    DisableGiftButton();
}

void GiftButtonView::Update() {
    if (_giftCounter) _giftCounter->SetText(_tickerService->TimerCounter(data::TickerService::RewardTimerID));
}

void GiftButtonView::ApplyLook(bool ready) {
    _gift->SetInteractable(ready);
    engine::SetActive(_iconActive, ready);
    engine::SetActive(_iconInActive, !ready);
    engine::SetActive(_shine, ready);
    engine::SetActive(_freeText, !ready);
    engine::SetActive(_freeLabel, ready);
    ready ? OnShownReady() : OnShownWaiting();
}

void GiftButtonView::EnableGiftButtonUI() {
    ApplyLook(true);
}

void GiftButtonView::DisableGiftButtonUI() {
    ApplyLook(false);
}

void GiftButtonView::EnableGiftButton() {
    _tickerService->StopTimer(data::TickerService::RewardTimerID);
    EnableGiftButtonUI();
}

// The old countdown is stopped before the new one starts. UnlockGift gets this method as its
// callback, so the wait does not begin again at the press itself.
void GiftButtonView::DisableGiftButton() {
    _tickerService->StopTimer(data::TickerService::RewardTimerID);
    DisableGiftButtonUI();
    _tickerService->StartRewardTimer();
}

void GiftButtonView::OnTimerLoopEnded(const std::string& id) {
    if (id == data::TickerService::RewardTimerID) EnableGiftButton();
}

// The gift service decides whether a gift is due, not the look of the button. When no screen can
// be created, the method leaves before a gift is drawn and the countdown stays as it is.
void GiftButtonView::GiveGift() {
    if (!_giftService->GiftAvailable() || UnlockScreen::screenActive()) return;
    engine::AudioManager::PlaySound(sounds::kPress);
    engine::Ref<UnlockScreen> screen = UnlockScreen::Create();
    if (!screen) return;
    screen->UnlockGift([gifts = _giftService] { return gifts->GetRandomGift(); },
                       {this, &GiftButtonView::DisableGiftButton});
}

void GiftButton::Describe(engine::Fields& fields) {
    GiftButtonView::Describe(fields);
    fields("easeType", _easeType);
    fields("animDuration", _animDuration);
}

void GiftButton::OnDestroy() {
    util::RoutineManager::destroyRoutine(_animationNode);
    GiftButtonView::OnDestroy();
}

void GiftButton::PlayGiftButtonAnimation() {
    // Ends the previous wobble first, so that two routines do not turn the same button, and Wobble
    // reads its rest angles from the reset rotation.
    StopGiftButtonAnimation();
    _animationNode = util::RoutineManager::Core().startRoutine(*this, Wobble());
}

// The routine may be cut off in mid-swing, so the rotation is set back here.
void GiftButton::StopGiftButtonAnimation() {
    util::RoutineManager::destroyRoutine(_animationNode);
    _animationNode = nullptr;
    _gift->transform().SetLocalRotation(engine::Quat(1, 0, 0, 0));
}

engine::Coroutine GiftButton::Wobble() {
    const engine::Vec3 rest = _gift->transform().localEulerAngles();
    co_yield engine::Seconds{kFirstSwingDelay};
    while (true) {
        // With frames of 0.1 s and a duration of 0.65, t runs from 0 to 0.6, so the curve is read
        // from 0 up to about 0.92. The next t, 0.7, ends the swing, and the button keeps its last
        // angle during the pause.
        for (float t = 0; t <= _animDuration; t += engine::Time::deltaTime()) {
            const float swing = kSwingDegrees * _easeType.Evaluate(t / _animDuration);
            _gift->transform().SetLocalEulerAngles({rest.x, rest.y, swing});
            co_yield engine::NextFrame{};
        }
        co_yield engine::Seconds{kSwingPause};
    }
}

void GiftButtonTutorial::Describe(engine::Fields& fields) {
    fields("gift", _gift);
    fields("shine", _shine);
    fields("iconActive", _iconActive);
    fields("iconInActive", _iconInActive);
    fields.Handler("GiveGift", this, &GiftButtonTutorial::GiveGift);
}

void GiftButtonTutorial::Inject(engine::Injector& inject) {
    GameView::Inject(inject);
    inject(_giftService);
}

void GiftButtonTutorial::Start() {
    GameView::Start();
    EnableGiftButton();
}

void GiftButtonTutorial::ApplyLook(bool ready) {
    _gift->SetInteractable(ready);
    engine::SetActive(_iconActive, ready);
    engine::SetActive(_iconInActive, !ready);
    engine::SetActive(_shine, ready);
}

void GiftButtonTutorial::GiveGift() {
    if (_given || UnlockScreen::screenActive()) return;
    engine::AudioManager::PlaySound(sounds::kPress);
    engine::Ref<UnlockScreen> screen = UnlockScreen::Create();
    if (!screen) return;
    screen->UnlockGift([gifts = _giftService] { return gifts->GetImmediateRandomGift(); }, {this, [this] {
                                                                                                // Set in the callback and not at the press, so a
                                                                                                // press that opened no screen can be repeated.
                                                                                                _given = true;
                                                                                                DisableGiftButton();
                                                                                            }});
}

}  // namespace glitzway::screens
