/*
 * Shows an offer to double a reward for watching a video. Open puts the reward in a static record
 * and instantiates the template; the new panel's Start reads that record to choose the icon and
 * print twice the amount. The video button, the refusal and the back key all end in
 * CloseDoubleRewardPanel, which releases the back key and destroys the screen after a short delay.
 * The _closed flag lets this happen once per panel.
 */
#include "screens/daily/double_reward_panel.h"

#include "data/economy/currency_key.h"
#include "engine/audio/audio_manager.h"
#include "engine/base/statics.h"
#include "engine/base/text.h"
#include "engine/resources/resources.h"
#include "engine/ui/text/text.h"
#include "monetization/adverts/advert_signals.h"
#include "presentation/back_key/back_button_manager.h"
#include "screens/sounds.h"

namespace glitzway::screens {

namespace {

constexpr float kCloseDelay = 0.2f;

// Carries the reward from the static Open to the panel that the template creates, which has no
// other way to receive it.
struct OpenOffer {
    data::GameElementData rewardForDouble;
    engine::Ref<engine::GameObject> screen;
};

OpenOffer& Offer() {
    return engine::Static<OpenOffer>();
}

// Gives null when the path is not found, so a caller that uses the part directly has to check it
// first.
engine::Ref<engine::GameObject> Part(engine::Transform& root, std::string_view path) {
    engine::Ref<engine::Transform> found = root.Find(path);
    return found ? engine::Ref<engine::GameObject>(found->gameObject()) : nullptr;
}

}  // namespace

void DoubleRewardPanel::Open(const data::GameElementData& presentReward) {
    engine::Ref<engine::GameObject> original = engine::Resources::LoadTemplate(kResource);
    if (!original) return engine::LogError("DoubleRewardPanel - the template {} is missing", kResource);
    // Stored before the template is instantiated, so the reward is in place when the panel's Start
    // reads it.
    Offer().rewardForDouble = presentReward;
    Offer().screen = engine::Instantiate(original);
    Offer().screen->SetName("DoubleRewardPanel");
}

engine::Ref<engine::GameObject> DoubleRewardPanel::DoubleRewardScreenObj() {
    return Offer().screen;
}

void DoubleRewardPanel::Describe(engine::Fields& fields) {
    fields.Handler("OnVideoWatchClickButton", this, &DoubleRewardPanel::OnVideoWatchClickButton);
    fields.Handler("OnNoClickButton", this, &DoubleRewardPanel::OnNoClickButton);
}

void DoubleRewardPanel::Inject(engine::Injector& inject) {
    GameView::Inject(inject);
    inject(_requestRewardedAdsSignal, _rewardedAdResultSignal, _backButtonManager);
}

void DoubleRewardPanel::Awake() {
    GameView::Awake();
    _backButtonManager->AddBackButtonHandler({this, &DoubleRewardPanel::HandleBackButton});
}

void DoubleRewardPanel::Start() {
    GameView::Start();
    engine::Ref<engine::GameObject> coins = Part(transform(), "Canvas/BigCoinIcon");
    engine::Ref<engine::GameObject> edgars = Part(transform(), "Canvas/BigEdgarIcon");
    engine::Ref<engine::GameObject> price = Part(transform(), "Canvas/RewardPrice");
    engine::Ref<engine::Text> priceText = price ? price->GetComponent<engine::Text>() : nullptr;
    // Both icons go off first, so that at most the one matching the reward is lit below. An item
    // reward leaves both off and clears the text.
    for (const auto& icon : {coins, edgars}) engine::SetActive(icon, false);
    if (priceText) priceText->SetText("1000");

    const data::GameElementData& reward = Offer().rewardForDouble;
    if (reward.type == data::GameElementType::Item) {
        if (priceText) priceText->SetText("");
        return;
    }
    if (reward.type != data::GameElementType::Currency) return;
    // Prints the total the player would end up with: a reward of 250 reads 500. The record keeps
    // the single amount, and that is what the video request is sent.
    if (priceText) priceText->SetText(engine::GroupedText(2 * reward.value));
    engine::SetActive(data::CurrencyKeyOf(reward.key) == data::CurrencyKey::HARD ? edgars : coins, true);
}

void DoubleRewardPanel::OnDestroy() {
    // Needed for a panel destroyed without passing through CloseDoubleRewardPanel, which would
    // otherwise leave its handler registered.
    if (_backButtonManager) _backButtonManager->RemoveBackButtonHandler({this, &DoubleRewardPanel::HandleBackButton});
    GameView::OnDestroy();
}

void DoubleRewardPanel::OnVideoWatchClickButton() {
    // The screen outlives the close by a short delay, so without this check a further press would
    // request another video.
    if (_closed) return;
    engine::AudioManager::PlaySound(sounds::kPress);
    _rewardedAdResultSignal->AddOnce({this, &DoubleRewardPanel::CollectDoubleReward});
    _requestRewardedAdsSignal->Dispatch(Offer().rewardForDouble);
    CloseDoubleRewardPanel();
}

bool DoubleRewardPanel::HandleBackButton() {
    CloseDoubleRewardPanel();
    return true;
}

void DoubleRewardPanel::CloseDoubleRewardPanel() {
    // Only the first call goes on, so the sound plays once and the screen is destroyed once.
    if (std::exchange(_closed, true)) return;
    engine::AudioManager::PlaySound(sounds::kBack);
    // Released here and not left to OnDestroy, so the back key is free again during the delay.
    _backButtonManager->RemoveBackButtonHandler({this, &DoubleRewardPanel::HandleBackButton});
    // Emptying the record at once makes DoubleRewardScreenObj report no offer while the old screen
    // still waits to be destroyed.
    engine::Destroy(std::exchange(Offer().screen, nullptr), kCloseDelay);
}

}  // namespace glitzway::screens
