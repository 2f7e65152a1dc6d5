/*
 * Takes a revive offer through its three ways of paying: hard currency the player has, a pack
 * bought on the spot, or a rewarded video. When one succeeds, it raises playerRevive. The store
 * and the video answer later, so the screen is locked before they are asked, and their answers act
 * on the offer only if the state is still REVIVE1.
 */
#include "engine/audio/audio_manager.h"
#include "engine/base/time.h"
#include "engine/scene/scenes.h"
#include "runner/events/game_event_manager.h"
#include "runner/player/player_controller.h"
#include "runner/runtime/game_runtime.h"
#include "screens/hud/level_ui.h"
#include "screens/hud/revive_screen.h"
#include "screens/sounds.h"

namespace glitzway::screens {

using namespace runner;

namespace {

/// What the video's answer carries; the revive itself is the reward.
const data::GameElementData kVideoReward = data::GameElementData::CreateCurrency("Gold", 1);

// An answer without an in-app purchase result counts as not purchased.
bool Purchased(const monetization::BuyItemResult& result) {
    return result.purchaseIAPResult && result.purchaseIAPResult->result == monetization::PurchaseIAPResultCode::Success;
}

}  // namespace

void LevelUI::ButtonRevive() {
    engine::AudioManager::PlaySound(sounds::kPress);
    _deltaDNAManagerEvents->UIInteractionEvent("Revive", "ReviveShop");
    GameRuntime& run = *GameRuntime::Runtime;
    if (run.CheckHardCurrencyRequirements(_lastDeficiency)) {
        // False marks a revive paid from the player's own hard currency; after buying a pack, true
        // is passed.
        run.BuyRevive(false);
        return GameEventManager::Events->playerRevive(*PlayerController::player);
    }
    ScreenLock(true);
    // Takes the first pack in list order that covers the shortfall. If 30 are lacking and the
    // packs hold 10, 50 and 100, it is the one with 50; the choice is the smallest sufficient one
    // only while the list is in ascending order.
    const auto pack = std::ranges::find_if(
        _hardCurrencyPacks, [this](const data::ItemConfigData& item) { return item.quantity >= _lastDeficiency; });
    if (pack == _hardCurrencyPacks.end()) return;
    _deltaDNAManagerEvents->ShopEnteredEvent("4", "ReviveShop", "Real", engine::Scenes::activeName());
    _storeManager->BuyItem(pack->id, monetization::CurrencyType::AutoDetect)
        .Then({this, &LevelUI::OnRevivePurchaseDone});
}

void LevelUI::OnRevivePurchaseDone(const monetization::BuyItemResult& result) {
    // The offer may have ended while the store was open: the pack stays bought, but a finished run is not revived.
    if (_state != State::REVIVE1) return;
    if (Purchased(result)) {
        ScreenUnlock();
        GameRuntime::Runtime->BuyRevive(true);
        return GameEventManager::Events->playerRevive(*PlayerController::player);
    }
    engine::Time::SetTimeScale(1);
    // If the lock from ButtonRevive is still on, its cached time scale is kept, and the unlock
    // goes back to that. If it is gone, the 1 set just before is cached and restored.
    ScreenLock(true);
    ScreenUnlock();
}

void LevelUI::ButtonReviveVideoReward() {
    engine::AudioManager::PlaySound(sounds::kPress);
    engine::AudioManager::PauseEverything();
    // Keeps ScreenUnlock from resuming the playlists while the video may be running.
    _videoDone = false;
    // With the button hidden, the player cannot ask for a second video before the answer.
    _reviveScreen->videoReward->gameObject().SetActive(false);
    ScreenLock(true);
    // The answer may come within the request, when no video is ready.
    _rewardedAdResultSignal->AddOnce({this, &LevelUI::OnRewardedAdResultSignal});
    _requestRewardedAdsSignal->Dispatch(kVideoReward);
}

void LevelUI::OnRewardedAdResultSignal(bool watched, data::GameElementData /*reward*/) {
    // Set before the state is checked, so that later unlocks can resume the music even if the
    // offer has ended meanwhile.
    _videoDone = true;
    if (_state == State::REVIVE1) {
        if (watched) {
            GameRuntime::Runtime->isReviveVideoWatched = true;
            _deltaDNAManagerEvents->RVWatchedEvent("RunReviveVideo");
            ScreenUnlockRevive();
        } else {
            // A video that was not watched to its reward brings the button back for another try.
            _reviveScreen->videoReward->gameObject().SetActive(true);
        }
    }
    engine::AudioManager::ResumePlaylists();
}

// The video itself pays for the revive, so the event is raised without BuyRevive.
void LevelUI::ScreenUnlockRevive() {
    engine::AudioManager::PlaySound(sounds::kPress);
    _reviveScreen->videoReward->gameObject().SetActive(false);
    GameEventManager::Events->playerRevive(*PlayerController::player);
    engine::AudioManager::ResumePlaylists();
}

bool LevelUI::videoReady() const {
    return _reviveScreen->videoReady;
}

}  // namespace glitzway::screens
