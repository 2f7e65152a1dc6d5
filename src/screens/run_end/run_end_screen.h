#pragma once

#include "core/views/game_view.h"
#include "data/catalog/iap_config_model.h"
#include "data/catalog/item_config_model.h"
#include "data/economy/currency_state_model.h"
#include "data/economy/inventory_state_model.h"
#include "engine/graphics/camera.h"
#include "engine/ui/drawing/image.h"
#include "engine/ui/drawing/raw_image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "monetization/analytics/delta_dna_manager_events.h"
#include "monetization/store/i_billing_service.h"
#include "monetization/store/i_store_manager.h"
#include "runner/hud/i_run_hud.h"
#include "runner/objective/objective.h"
#include "runner/progress/player_state_model.h"
#include "screens/config/title_config_model.h"
#include "screens/fame/fame_bar.h"
#include "screens/fame/fame_level_up_service.h"
#include "screens/unlocks/unlock_service.h"
#include "screens/unlocks/unlock_signals.h"
#include "screens/widgets/count_up.h"

namespace glitzway::screens {

/// The result of a run that was won or lost: the headline, the objective, the score and the coins counting up, the
/// fame that the run brought on the fame bar, and the permanent coin doubler on offer. It is filled from the run as the
/// run's end has credited it, and turns the score into fame; showing it starts the reveals of what the player has
/// unlocked. Its exits are the HUD's.
class RunEndScreen : public core::GameView {
public:
    using State = runner::RunResult;
    static constexpr std::string_view WIN_MSG = "AWESOME", LOOSE_MSG = "FAILED!";

    void Describe(engine::Fields& fields) override;
    void Inject(engine::Injector& inject) override;
    void OnEnable() override;
    void OnDestroy() override;
    void Update() override { _updater(); }

    /// Fills the screen while it is hidden and starts the count-ups. The score comes from the credited run.
    void SetScreen(State state, int score, bool isHighScore);

    void ButtonDoubleUp();
    void ButtonBuyPermaDoubler();
    /// Opens at once the fame level-up screen that the fame bar is still filling towards; false when none is to come.
    bool FinishFameLevelUp();
    bool IsDoublerOfferShown() const { return _buyPermaDoublerScreen->activeSelf(); }
    void HideDoublerOffer() { _buyPermaDoublerScreen->SetActive(false); }

    /// Whether the doubler is owned, and its price in the store's words.
    std::string InitPermaDouble(bool& inInventory) const;
    /// "--" when the store cannot say.
    std::string GetLocalizedPrice(std::string_view itemConfigId) const;
    void ShowTutorialMask();

    /// Turns the run's score into fame; the answer comes before it returns.
    void AddXP();
    void OnLeveledUp(FameGain gain);
    /// The fame bar's level-up as the last run end gave it; `levelsGained` is 0 without a level-up.
    struct FameBarLevelUp {
        int levelsGained = 0;
        float startValue = 0, endValue = 0;
        int prevLevel = 0, newLevel = 0;
        std::string title, flavor;
        std::vector<data::ItemConfigData> rewards;
    };

    void EnterCountUpFameState(int toValue, int startValue);
    void EnterCountUpCoinsState(int toValue, int startValue);

    State state = State::QUIT;

private:
    // run_end_doubler.cpp: the permanent coin doubler on offer.
    void OnDoubleCoinsDone(const monetization::BuyItemResult& result);
    void ShowDoubledUp();

    // run_end_portrait.cpp: the character posing for its own camera.
    void PoseCharacter();
    void ShowCameraOnPortrait();
    void TakePortrait();

    // run_end_screen.cpp: filling and showing the result, its count-ups and its fame.
    std::string ObjectiveText(const runner::Objective& objective) const;
    /// Answers whether the level-up screen is to open.
    bool PlayFame();
    void WaitForLevelUpScreen();
    void StartUnlockQueue();
    void OnUnlocksDone();
    void CountUpFame();
    void CountUpCoins();
    void ExitCountUpFameState();
    void ExitCountUpCoinsState();
    /// One step of the chain at most for each count: a new count of the same kind replaces the running one.
    void StartCount(CountUp& count, engine::Text& text, CountUp from, void (RunEndScreen::*step)());

    engine::Injected<monetization::IStoreManager> _storeManager;
    engine::Injected<data::InventoryStateModel> _inventoryStateModel;
    engine::Injected<data::ItemConfigModel> _itemConfigModel;
    engine::Injected<data::IAPConfigModel> _iapConfigModel;
    engine::Injected<monetization::IBillingService> _billingService;
    engine::Injected<data::CurrencyStateModel> _currencyStateModel;
    engine::Injected<monetization::DeltaDNAManagerEvents> _deltaDNAManagerEvents;
    engine::Injected<FameLevelUpService> _fameLevelUpService;
    engine::Injected<FameLeveledUpSignal> _fameLeveledUpSignal;
    engine::Injected<runner::PlayerStateModel> _playerStateModel;
    engine::Injected<TitleConfigModel> _titleConfigModel;
    engine::Injected<UnlockService> _unlockService;
    engine::Injected<NoUnlocksOrFinishedAllUnlocks> _noUnlocksOrFinishedAllUnlocks;

    engine::Color _winColor, _loseColor;
    engine::Ref<engine::Text> _objectiveDescription, _topFilmLabel, _scoreText, _currencyText, _doubleUpLabel;
    engine::Ref<engine::Text> _permaDoublerMessage, _permaDoublerPrice;
    engine::Ref<engine::Image> _objectiveIconFrame, _objectiveIcon, _tick;
    engine::Ref<engine::Camera> _playerCamera;
    /// Where the panel shows what the player's camera sees. Without one, the camera draws on the screen.
    engine::Ref<engine::RawImage> _playerPortrait;
    engine::Ref<engine::GameObject> _newHighScore, _continueButton, _tryAgainButton, _backToMapButton;
    engine::Ref<engine::GameObject> _buyPermaDoublerScreen, _tutorialMask, _giftButton;
    /// Rays and confetti, for a won run only.
    engine::Ref<engine::GameObject> _winEffects;
    engine::Ref<FameBar> _fameBar;
    /// The fame bar wakes only when the screen is first shown, so its level-up waits for that.
    std::optional<FameBarLevelUp> _pendingLevelUp;
    bool _levelUpScreenSeen = false;
    float _levelUpWait = 0;
    int _portraitFrames = 0;
    engine::Ref<engine::Button> _doubleUpButton;
    float _countUpFameDuration = 1, _countUpCoinDuration = 1;

    bool _isHighScore = false;
    CountUp _scoreCount, _coinCount;
    /// Filled while the screen is still hidden, before it has woken.
    engine::Event<> _updater;
};

}  // namespace glitzway::screens
