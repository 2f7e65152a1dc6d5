#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "data/economy/currency_key.h"
#include "engine/injection/injector.h"
#include "monetization/analytics/event_records.h"

namespace glitzway::data {
class CurrencyStateModel;
}

namespace glitzway::monetization {

class IAnalyticsService;
class IPlayerLevel;

/// The game's catalogue of analytics events. Each operation sends one, with the player's balances as they are at that
/// moment. Names, keys and their order are what the dashboards expect, misspellings included.
class DeltaDNAManagerEvents : public engine::Injectable {
public:
    using Text = std::string_view;

    void Inject(engine::Injector& inject) override;
    void PostConstruct() override { Init(); }

    /// "COIN" for coins and "RAZEZ" for Edgars, as the dashboards name them.
    static std::string CurrencyWord(data::CurrencyKey currency);
    /// "COIN" for the coins' key, and "RAZEZ" for any other text: the Edgars' key, or a spent currency given by its
    /// name, "Edgars".
    static std::string CurrencyWord(Text currencyKey);

    void MissionStartedEvent(const MissionData& run);
    void MissionCompletedEvent(const MissionData& run);
    void MissionFailedEvent(const MissionData& run);
    void MissionAbandonedEvent(const MissionData& run);
    void LevelUpEvent(const MissionData& run);
    /// Both currencies are named by key.
    void FameLevelUp(Text characterChosen, Text levelUpName, const VirtualCurrencyData& currency0,
                     const VirtualCurrencyData& currency1, int lengthOfPlayerRun);
    void TutorialStepStartEvent(Text startStep);
    void TutorialStepCompleteEvent(Text completeStep);

    /// The currency spent is named by key.
    void TransactionEvent(Text idItem, const TransactionItemData& received, const VirtualCurrencyData& spent,
                          Text whatAreWeBuying, Text transactionType = "PURCHASE");
    void RealMoneyItemTransactionEvenet(Text idItem, const TransactionItemData& received, const RealMoneyData& paid,
                                        Text whatAreWeBuying, Text transactionType = "PURCHASE");
    /// The currency received is named by its `CurrencyWord`.
    void RealMoneyTransactionEvent(Text idItem, const VirtualCurrencyData& received, const RealMoneyData& paid,
                                   Text whatAreWeBuying, Text transactionType = "PURCHASE");
    /// Both currencies are named by key. It sends no receipt.
    void RealMoneyCurrencyPackTransactionEvent(Text idItem, const VirtualCurrencyData& currency0,
                                               const VirtualCurrencyData& currency1, const RealMoneyData& paid,
                                               Text whatAreWeBuying, Text transactionType = "PURCHASE");

    /// The currencies are named by their `CurrencyWord`.
    void RewardCollectedEvent(Text rewardName, const std::optional<std::vector<TransactionItemData>>& items,
                              const std::optional<std::vector<VirtualCurrencyData>>& virtualCurrencies,
                              bool rewardIsDoubled);
    void RVWatchedEvent(Text locationsWhereVideoWatched);

    void ShopEnteredEvent(Text shopID, Text shopName, Text shopType, Text storeEnteredSource);
    void UIInteractionEvent(Text itemName, Text shopName);
    void SkillUpgradedEvent(int currentSkillLevel, int newSkillLevel, Text skillID, Text skillName);
    void RateGameImpressionEvent();
    void RateGameEvent(Text rateStatus);
    void GateReachedButLockedEvent(int gateID);
    void GateUnlocekdEvent(int gateID);
    void InitialCharacterSelectEvent(Text whichCharacter);
    void GameEndedEvent();
    void ItemActionedEvent(Text whichAction, Text itemId, Text itemName, Text itemType);
    void FacebookLoginEvent(bool facebookStatusconnected);

    /// These four send placeholder values.
    void GameStartedEvent();
    void NewPlayeEvent();
    void ClientDeviceEvent();
    void AppsFlyerAttributionEvent();

private:
    class Builder;

    void Init();
    Builder Event(Text name);

    engine::Injected<IAnalyticsService> _analyticsService;
    engine::Injected<data::CurrencyStateModel> _currencyState;
    engine::Injected<IPlayerLevel> _playerLevel;
};

}  // namespace glitzway::monetization
