#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "core/views/game_view.h"
#include "data/economy/currency_key.h"
#include "data/economy/economy_signals.h"
#include "engine/animation/tween.h"
#include "screens/reveals/gift_content.h"
#include "util/routines/routine.h"

namespace glitzway::engine {
class Animator;
class Button;
class Image;
class ParticleSystem;
class Text;
}  // namespace glitzway::engine

namespace glitzway::data {
class ItemConfigModel;
class ItemGroupConfigModel;
}  // namespace glitzway::data

namespace glitzway::presentation {
class BackButtonManager;
}

namespace glitzway::monetization {
class DeltaDNAManagerEvents;
class IRewardedAds;
struct RequestRewardedAdsSignal;
struct RewardedAdResultSignal;
}  // namespace glitzway::monetization

namespace glitzway::runner {
class InterstitialChecker;
}

namespace glitzway::screens {

class UnlockService;
struct UnlockScreenCompletedSignal;

/// Draws a gift's content, credits it and answers it. None when there was nothing to give.
using GiftSource = std::function<std::optional<data::GameElementData>()>;

/// The full-screen reveal of one thing the player has just received: a character, a power-up, a currency reward, a
/// free gift or a mystery box. Each reveal is a fresh copy of its template, filled by one `Unlock...` call, and gone
/// when the player closes it; closing asks the unlock queue for the next reveal.
///
/// It presents and never grants, with one exception: the second half of a doubled mystery box that the video's own
/// credit does not cover.
class UnlockScreen : public core::GameView {
public:
    enum class State { NONE, CHARACTER, POWERUP, GIFT, REWARD, GIFT_VIDEO_DOUBLE };
    friend void DescribeEnum(engine::EnumNames<State>& names) {
        names.InOrder({"NONE", "CHARACTER", "POWERUP", "GIFT", "REWARD", "GIFT_VIDEO_DOUBLE"});
    }

    static constexpr std::string_view kResource = "UnlockScreen/UnlockScreen";

    /// A new reveal, waiting for one of the `Unlock...` calls. None when the template is missing.
    static engine::Ref<UnlockScreen> Create();
    /// True while any reveal lives, including one whose close has chained into the next.
    static bool screenActive();

    void Describe(engine::Fields& fields) override;
    void Inject(engine::Injector& inject) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void UnlockCharacter(const std::string& itemConfigId);
    void UnlockPowerup(const std::string& itemGroupConfigID);
    void UnlockBonusCurrency(data::CurrencyKey type, int amount);

    /// A box that bounces in and opens on a tap, which calls `whichGift` once. `onClaimed` follows the opening.
    void UnlockGift(GiftSource whichGift, engine::Delegate<> onClaimed = nullptr);
    void UnlockMysteryBox(GiftSource whichGift, engine::Delegate<> onClaimed = nullptr);
    void UnlockRareMysteryBox(GiftSource whichGift, engine::Delegate<> onClaimed = nullptr);

    /// Closes the reveal and moves the queue on. Only the first call does anything.
    void OnButtonCloseUnlock();
    bool OnButtonBackAndroid();
    void OnButtonDoubleRewardTap();
    void OnRewardVideoSignal(bool watched, const data::GameElementData& reward);

    State state() const { return _state; }
    /// What the opened gift gave; none before the opening, or when the source had nothing.
    const std::optional<data::GameElementData>& giftData() const { return _giftData; }
    const std::string& nameText() const;
    const std::string& headlineText() const;

private:
    // Shared steps.
    void Clear();
    void ResetUI();
    void SetTypeUI(State type);
    void Animate();
    void AnimateUI();
    void SetPurpleStyle();
    /// The reveal object of that name, under "UnlockPrefabs/".
    void ShowPreview(std::string_view prize);
    void PlayEffect(engine::ParticleSystem& effect);
    void StartStripesLoop(float scale);
    void FadeInStripes();
    void SetName(const std::string& text);
    /// Opens a reveal of this kind on the preview in place, hidden until its own animation shows it.
    void Reveal(State type, std::string_view headline, const std::string& name, void (UnlockScreen::*animation)());

    /// Fades the reveal in over the scene, whose cameras stop drawing once it is whole. Once a reveal.
    void CoverWhatLiesBehind();
    /// Whether the reveal's own camera clears the screen, as it does once the scene's cameras are off.
    void ClearBehind(bool clears);
    engine::Coroutine AnimateRoutine();
    /// The star behind a revealed prize: the burst, the star growing in, and the bling once it has settled. A sound
    /// given plays while the star grows.
    engine::Coroutine StarBurstRoutine(std::string_view soundAsTheStarGrows);
    /// Shows a model growing from nothing to its own size; a prize without a model shows nothing.
    static void GrowIn(const engine::Ref<engine::GameObject>& model, float seconds, engine::Ease ease);
    void PlayUnlockSpecificAnimation();
    void AnimateCharacter();
    engine::Coroutine AnimateCharacterRoutine();
    void AnimatePowerup();
    engine::Coroutine AnimatePowerupRoutine();

    // The gift and box reveals.
    void StartGift(GiftSource whichGift, engine::Delegate<> onClaimed, bool isMysteryBox, bool isRare);
    void OpenGift();
    void GenerateGiftContent();
    void SendRewardCollectedEvent(bool doubled);
    void AnimateGift();
    engine::Coroutine AnimateGiftRoutine();
    engine::Coroutine OpenGiftRoutine();
    engine::Coroutine CountDoubleRoutine(int amount);
    /// What a gift shows, with its item, if it is one, read from the catalogue.
    GiftContent ContentOf(const data::GameElementData& gift) const;
    /// The gift's name for an amount written as digits: "+1,000 coins" as it is revealed, "+2000 coins" as its doubling
    /// counts; the currency in the singular or the plural of the amount shown.
    void ShowAmount(const std::string& digits, int amount);

    engine::Ref<engine::Image> _background, _stripes, _glow, _gradient, _star;
    engine::Ref<engine::GameObject> _screen;
    engine::Ref<engine::ParticleSystem> _starBurst, _starBling;
    engine::Ref<engine::Transform> _previewHolder, _header, _footer;
    engine::Ref<engine::Text> _headline, _name;
    /// The footer's, header's and name's rest and shown places.
    std::array<engine::Ref<engine::Transform>, 6> _anchors;
    engine::Ref<engine::GameObject> _btnCool, _btnLater, _videoDoublePanel, _giftTapLabel;
    engine::Ref<engine::Button> _videoCoolBtn;
    engine::Ref<engine::Transform> _giftHolder;
    engine::Ref<engine::Animator> _mysteryBoxAnimator, _rareBoxAnimator;

    engine::Injected<data::ItemConfigModel> _itemConfigModel;
    engine::Injected<data::ItemGroupConfigModel> _itemGroupConfigModel;
    engine::Injected<presentation::BackButtonManager> _backButtonManager;
    engine::Injected<monetization::RequestRewardedAdsSignal> _requestRewardedAdsSignal;
    engine::Injected<monetization::IRewardedAds> _rewardedAds;
    engine::Injected<monetization::RewardedAdResultSignal> _rewardedAdResultSignal;
    engine::Injected<UnlockScreenCompletedSignal> _unlockScreenCompletedSignal;
    engine::Injected<monetization::DeltaDNAManagerEvents> _deltaDNAManagerEvents;
    engine::Injected<UnlockService> _unlockService;
    engine::Injected<data::CollectGameElementsSignal> _collectGameElementsSignal;
    engine::Injected<runner::InterstitialChecker> _interstitialChecker;

    State _state = State::NONE;
    bool _closed = false;
    bool _covering = false;
    engine::Ref<engine::GameObject> _previewModel;
    engine::Ref<engine::Animator> _animator;
    void (UnlockScreen::*_unlockSpecificAnim)() = nullptr;
    util::RoutineHandle _animateRoutineNode, _animateUnlockableRoutineNode, _countRoutine;
    engine::Tween _tween;

    engine::Ref<engine::Animator> _boxAnimator;
    engine::Ref<engine::GameObject> _giftContent;
    GiftSource _giveGift;
    engine::Delegate<> _claimedReward;
    bool _isMysteryBox = false;
    bool _videoRequested = false;
    /// The content has a reveal object and an amount: a state value, a currency or a currency item.
    bool _giftRevealed = false;
    std::optional<data::GameElementData> _giftData;
    /// The currency that the gift's name counts, whose name follows the amount shown; none for a progress value.
    std::optional<data::CurrencyKey> _giftCurrency;
};

}  // namespace glitzway::screens
