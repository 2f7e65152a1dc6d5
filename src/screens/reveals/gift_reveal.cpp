// The gift and mystery-box reveals of `UnlockScreen`: a closed box bounces in, opens on a tap, shows what it gave
// and offers a video to double it.

#include "data/catalog/item_config_model.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_manager.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/drawing/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "monetization/adverts/advert_signals.h"
#include "monetization/adverts/i_rewarded_ads.h"
#include "monetization/analytics/delta_dna_manager_events.h"
#include "runner/pacing/interstitial_checker.h"
#include "screens/reveals/gift_content.h"
#include "screens/reveals/unlock_screen.h"
#include "screens/shop/format_utility.h"
#include "screens/sounds.h"
#include "screens/widgets/count_up.h"
#include "util/routines/routine_manager.h"

namespace glitzway::screens {

using data::GameElementData;
using data::GameElementType;
using engine::Ease;
using engine::Seconds;
using engine::Tweens::Scale;
using monetization::DeltaDNAManagerEvents;

namespace {

constexpr float kGiftHolderScale = 0.75f;
constexpr float kStripesWaitScale = 2.5f;
constexpr float kStripesOpenedScale = 4.5f;
constexpr float kCountSeconds = 0.7f;

// The closed box bounces in, then waits for its tap with its sound again every loop.
constexpr float kBoxDelaySeconds = 0.3f;
constexpr float kBoxBounceSeconds = 0.8f;
// Counted from the start of the bounce, so it must not be shorter than kBoxBounceSeconds: the
// routine first waits 0.8 s for the landing, then the remaining 1.2 - 0.8 = 0.4 s.
constexpr float kBoxToStripesLoopSeconds = 1.2f;
constexpr float kStripesLoopToSoundSeconds = 0.725f;
constexpr float kGiftLoopSeconds = 1.933f;
// Opened: the star bursts out of the box, the content grows in with the bling, and the box is hidden a second later.
constexpr float kOpenToBurstSeconds = 0.2f;
constexpr float kContentGrowSeconds = 0.5f;
constexpr float kContentToBoxGoneSeconds = 1;

engine::Vec3 Uniform(float scale) {
    return {scale, scale, scale};
}

}  // namespace

void UnlockScreen::UnlockGift(GiftSource whichGift, engine::Delegate<> onClaimed) {
    StartGift(std::move(whichGift), std::move(onClaimed), /*isMysteryBox=*/false, /*isRare=*/false);
}

void UnlockScreen::UnlockMysteryBox(GiftSource whichGift, engine::Delegate<> onClaimed) {
    StartGift(std::move(whichGift), std::move(onClaimed), /*isMysteryBox=*/true, /*isRare=*/false);
}

void UnlockScreen::UnlockRareMysteryBox(GiftSource whichGift, engine::Delegate<> onClaimed) {
    StartGift(std::move(whichGift), std::move(onClaimed), /*isMysteryBox=*/true, /*isRare=*/true);
}

// Prepares the screen for a closed box. The source is only stored here; OpenGift asks it once the
// player taps, so the content is not known while the box waits.
void UnlockScreen::StartGift(GiftSource whichGift, engine::Delegate<> onClaimed, bool isMysteryBox, bool isRare) {
    _isMysteryBox = isMysteryBox;
    _boxAnimator = isRare ? _rareBoxAnimator : _mysteryBoxAnimator;
    (isRare ? _mysteryBoxAnimator : _rareBoxAnimator)->gameObject().SetActive(false);
    if (isRare) SetPurpleStyle();
    _giveGift = std::move(whichGift);
    _claimedReward = std::move(onClaimed);
    // Stops the routines and removes the preview of an earlier reveal. It leaves the source and
    // the claim callback alone, so they can be set before it.
    Clear();
    _headline->SetText(isRare ? "Rare mystery box!" : "Gift!");
    // Update ignores taps in this state, so the box cannot be opened before AnimateGiftRoutine
    // sets GIFT.
    _state = State::GIFT_VIDEO_DOUBLE;
    AnimateGift();
}

void UnlockScreen::AnimateGift() {
    // The waiting and the opening share this node with the common reveal, so starting one stops
    // whichever ran before.
    util::RoutineManager::destroyRoutine(_animateRoutineNode);
    _animateRoutineNode = util::RoutineManager::Core().startRoutine(*this, AnimateGiftRoutine());
}

// Brings in the closed box and then waits without end; OpenGift or Clear has to destroy it. From
// the start, the bounce begins at 0.3 s, the hint shows at 1.1 s, the stripes loop at 1.5 s, and
// the sound repeats from 2.225 s on, every 1.933 s.
engine::Coroutine UnlockScreen::AnimateGiftRoutine() {
    CoverWhatLiesBehind();
    _screen->SetActive(true);
    // A stripes loop still running would pull at the same scale that FadeInStripes is about to
    // animate.
    _tween.Destroy();
    engine::AudioManager::PlaySound(sounds::kGiftShown);
    _starBling->gameObject().SetActive(false);
    _starBurst->gameObject().SetActive(false);
    _star->gameObject().SetActive(false);
    FadeInStripes();
    _boxAnimator->gameObject().SetActive(true);
    _giftHolder->SetLocalScale(Uniform(0));
    co_yield Seconds{kBoxDelaySeconds};

    Scale(*_giftHolder, Uniform(kGiftHolderScale), {.duration = kBoxBounceSeconds, .ease = Ease::BackOut});
    _state = State::GIFT;
    // A tap opens the box from now on, but the hint to tap waits for the box to have landed.
    co_yield Seconds{kBoxBounceSeconds};
    _giftTapLabel->SetActive(true);
    co_yield Seconds{kBoxToStripesLoopSeconds - kBoxBounceSeconds};

    // The opening of the stripes takes 1.5 s, and this point is 0.3 + 1.2 = 1.5 s in, so the loop
    // takes over just as that ends.
    StartStripesLoop(kStripesWaitScale);
    co_yield Seconds{kStripesLoopToSoundSeconds};

    while (true) {
        engine::AudioManager::PlaySound(sounds::kGiftShown);
        co_yield Seconds{kGiftLoopSeconds};
    }
}

// Asks for the gift, prepares its content, reports the claim and then starts the opening. The
// content has to come before the routine, which grows _giftContent and reads _giftRevealed. The
// claim is called before the animation, so it does not depend on the player watching it to the
// end.
void UnlockScreen::OpenGift() {
    if (_giveGift) _giftData = _giveGift();
    _giveGift = nullptr;  // A source is asked once.
    if (_isMysteryBox) SendRewardCollectedEvent(false);
    GenerateGiftContent();
    if (_claimedReward) _claimedReward();
    // Also ends the endless waiting loop, and its repeating sound with it.
    util::RoutineManager::destroyRoutine(_animateRoutineNode);
    _animateRoutineNode = util::RoutineManager::Core().startRoutine(*this, OpenGiftRoutine());
}

void UnlockScreen::GenerateGiftContent() {
    // Both early returns below leave this false, which keeps the doubling button out of reach for
    // an empty gift or a plain item.
    _giftRevealed = false;
    if (!_giftData) return SetName("");
    const GiftContent content = ContentOf(*_giftData);
    // Has to be set before ShowAmount, which takes the currency's name from it.
    _giftCurrency = content.currency;
    // No reveal object: the item's name alone, and the confirm button.
    if (!content.showsAmount()) return SetName(content.itemName);
    ShowAmount(CountUp::Text(content.amount), content.amount);

    // Set before the preview is loaded, so a missing reveal object costs only the picture: the
    // amount still shows and can still be doubled.
    _giftRevealed = true;
    ShowPreview(content.revealObject);
    _giftContent = _previewModel;
    if (!_giftContent) return;
    // Kept hidden at scale 0 until OpenGiftRoutine grows it in after the star burst.
    _giftContent->transform().SetLocalScale(Uniform(0));
    _giftContent->SetActive(false);
}

// Looks into the catalogue only for an item; the other types carry all they need in the gift.
GiftContent UnlockScreen::ContentOf(const GameElementData& gift) const {
    return GiftContent::Of(gift,
                           gift.type == GameElementType::Item ? _itemConfigModel->GetItem(gift.key) : std::nullopt);
}

engine::Coroutine UnlockScreen::OpenGiftRoutine() {
    _boxAnimator->SetTrigger("Open");
    _giftTapLabel->SetActive(false);
    engine::AudioManager::PlaySound(sounds::kGiftOpen);
    StartStripesLoop(kStripesOpenedScale);
    co_yield Seconds{kOpenToBurstSeconds};

    // Runs the shared burst inside this routine by handing each of its waits on as its own, so
    // destroying this routine stops the burst as well.
    for (engine::Coroutine burst = StarBurstRoutine(sounds::kBigReveal); burst.Step();) co_yield burst.current();

    // Without a reveal object _giftContent is null, and GrowIn then does nothing.
    GrowIn(_giftContent, kContentGrowSeconds, Ease::BackOut);
    // Only what the screen can show can be doubled: not nothing, and not a plain item.
    const bool canDouble = _giftRevealed && _rewardedAds->IsAdReady();
    // Chooses the widgets only. _state stays at the NONE that Update set on the tap, so a further
    // tap does not open the box again.
    SetTypeUI(canDouble ? State::GIFT_VIDEO_DOUBLE : State::GIFT);
    AnimateUI();
    _header->gameObject().SetActive(false);
    co_yield Seconds{kContentToBoxGoneSeconds};

    _boxAnimator->gameObject().SetActive(false);
}

void UnlockScreen::OnButtonDoubleRewardTap() {
    // The flag is raised by the first tap that counts, so tapping again while the video is on its
    // way sends no second request. A tap with nothing revealed returns before raising it.
    if (!_giftRevealed || std::exchange(_videoRequested, true)) return;
    _videoCoolBtn->SetInteractable(false);
    // Listens before the request goes out, so an answer given during the dispatch is not missed.
    _rewardedAdResultSignal->AddOnce({this, &UnlockScreen::OnRewardVideoSignal});
    _requestRewardedAdsSignal->Dispatch(*_giftData);
}

// Handles the end of the video. Only a watched one reports, grants and counts up; either way the
// offer gives way to the confirm button, so the player can go on.
void UnlockScreen::OnRewardVideoSignal(bool watched, const GameElementData& reward) {
    if (watched && _giftData) {
        if (_isMysteryBox) {
            SendRewardCollectedEvent(true);
        } else {
            const std::string currency = DeltaDNAManagerEvents::CurrencyWord(data::CurrencyKeyOf(reward.key));
            _deltaDNAManagerEvents->RewardCollectedEvent(
                "Gift", std::nullopt,
                std::vector{monetization::VirtualCurrencyData{_giftData->value, currency, "GRIND"}}, true);
        }
        _interstitialChecker->ResetPlaySessionCount();
        const GiftContent doubled = ContentOf(reward);
        // A plain currency is left out because the video's own credit pays it, and granting it
        // here would pay it twice.
        if (_isMysteryBox && doubled.doublePaidByReveal()) _collectGameElementsSignal->Dispatch({reward});
        // Two counts running together would take turns writing the same name text.
        util::RoutineManager::destroyRoutine(_countRoutine);
        _countRoutine = util::RoutineManager::Core().startRoutine(*this, CountDoubleRoutine(doubled.amount));
    }
    SetTypeUI(State::GIFT);
}

// Writes the starting amount before its first wait. Each later round steps and then writes, so the
// final amount is on screen before done() ends the loop.
engine::Coroutine UnlockScreen::CountDoubleRoutine(int amount) {
    // The doubling counts in the form that the first reveal wrote: "+5,000 coins" up to "+10,000 coins".
    CountUp count(amount, 2 * amount, kCountSeconds);
    ShowAmount(count.text(), count.value());
    while (!count.done()) {
        co_yield engine::NextFrame{};
        count.Step();
        ShowAmount(count.text(), count.value());
    }
}

void UnlockScreen::ShowAmount(const std::string& digits, int amount) {
    // The name is asked for with the amount being shown, so its form can follow the number while
    // it counts.
    const std::string currency = _giftCurrency ? FormatUtility::GetCurrencyName(*_giftCurrency, amount) : "";
    SetName("+" + digits + " " + currency);
}

// Reports a mystery box: a progress value goes out as an item transaction, a currency as virtual
// currency. Any other item sends nothing.
void UnlockScreen::SendRewardCollectedEvent(bool doubled) {
    if (!_giftData) return;
    using monetization::TransactionItemData;
    using monetization::VirtualCurrencyData;

    if (_giftData->type == GameElementType::State) {
        _deltaDNAManagerEvents->RewardCollectedEvent(
            "Mystery Box", std::vector{TransactionItemData{_giftData->value, _giftData->key, "GRIND"}}, std::nullopt,
            doubled);
        return;
    }
    // Goes through ContentOf so that an item which grants a currency is reported under that
    // currency.
    const std::optional<data::CurrencyKey> currency = ContentOf(*_giftData).currency;
    if (!currency) return;
    _deltaDNAManagerEvents->RewardCollectedEvent(
        "Mystery Box", std::nullopt,
        std::vector{VirtualCurrencyData{_giftData->value, DeltaDNAManagerEvents::CurrencyWord(*currency), "GRIND"}},
        doubled);
}

}  // namespace glitzway::screens
