#include "monetization/analytics/delta_dna_manager_events.h"

#include <nlohmann/json.hpp>

#include "data/economy/currency_state_model.h"
#include "engine/base/application.h"
#include "engine/base/text.h"
#include "monetization/analytics/analytics_targets.h"
#include "monetization/analytics/build_version.h"
#include "monetization/analytics/i_analytics_service.h"
#include "monetization/analytics/i_player_level.h"

namespace glitzway::monetization {
namespace {

using engine::Json;

constexpr std::string_view kPlaceholder = "testValue";
/// The "userScore" of purchases and abandoned runs; other events carry 0.
constexpr int kMarkedUserScore = 1;

Json Entry(const TransactionItemData& item) {
    return {{"item", {{"itemAmount", item.itemAmount}, {"itemName", item.itemName}, {"itemType", item.itemType}}}};
}

Json Entry(const VirtualCurrencyData& currency) {
    return {{"virtualCurrency",
             {{"virtualCurrencyAmount", currency.virtualCurrencyAmount},
              {"virtualCurrencyName", currency.virtualCurrencyName},
              {"virtualCurrencyType", currency.virtualCurrencyType}}}};
}

template <class Record>
Json Entries(const std::vector<Record>& records) {
    Json list = Json::array();
    for (const Record& record : records) list.push_back(Entry(record));
    return list;
}

VirtualCurrencyData Worded(VirtualCurrencyData currency) {
    currency.virtualCurrencyName = DeltaDNAManagerEvents::CurrencyWord(currency.virtualCurrencyName);
    return currency;
}

Json Products(const TransactionItemData& item) {
    return {{"items", Json::array({Entry(item)})}};
}

Json Products(const VirtualCurrencyData& currency) {
    return {{"virtualCurrencies", Json::array({Entry(currency)})}};
}

Json Products(const RealMoneyData& paid) {
    return {{"realCurrency",
             {{"realCurrencyAmount", paid.realMoneyAmount}, {"realCurrencyType", paid.realMoneyIsoSymbol}}}};
}

/// The first of the two is listed as an item.
Json CurrencyPair(const VirtualCurrencyData& currency0, const VirtualCurrencyData& currency1) {
    const auto [amount, word, type] = Worded(currency0);
    Json products = Products(TransactionItemData{amount, word, type});
    products.update(Products(Worded(currency1)));
    return products;
}

Json Reward(std::string_view name, Json products) {
    return {{"rewardName", name}, {"rewardProducts", std::move(products)}};
}

}  // namespace

/// One event in the making. The parameters that events share are added here and nowhere else.
class DeltaDNAManagerEvents::Builder {
public:
    Builder(const DeltaDNAManagerEvents& catalogue, Text name) : _catalogue(catalogue), _name(name) {}

    Builder& Add(Text key, Json value) {
        _parameters[key] = std::move(value);
        return *this;
    }

    Builder& Placeholders(std::initializer_list<Text> keys) {
        for (Text key : keys) Add(key, kPlaceholder);
        return *this;
    }

    Builder& Coins() {
        return Add("coinBalance", _catalogue._currencyState->GetCurrencyAmount(data::CurrencyKey::SOFT));
    }
    Builder& Statues() {
        return Add("statueBalance", _catalogue._currencyState->GetCurrencyAmount(data::CurrencyKey::HARD));
    }
    Builder& VersionAndCoins() { return Add("clientVersion", BuildVersion::versionNumber()).Coins(); }

    Builder& UserLevel() {
        return Add("userLevel", _catalogue._playerLevel ? _catalogue._playerLevel->IndexOfLastLevelFinish() : 0);
    }

    Builder& User(int score = 0) { return UserLevel().Add("userScore", score).Add("userXP", 0); }
    Builder& PlaceholderUser() { return Add("userLevel", 1).Add("userScore", 1).Add("userXP", 0); }

    Builder& Runner(const MissionData& run) { return Add("characterChosen", run.characterChosen).VersionAndCoins(); }

    Builder& Objective(const MissionData& run) {
        return Add("levelObjectivePrimary", run.levelObjectivePrimary)
            .Add("levelObjectiveSecondary", run.levelObjectiveSecondary)
            .Add("levelObjectiveStarOne", run.levelObjectiveStarOne)
            .Add("levelObjectiveStarThree", run.levelObjectiveStarThree)
            .Add("levelObjectiveStarTwo", run.levelObjectiveStarTwo);
    }

    Builder& Briefing(const MissionData& run) {
        return Add("isTutorial", run.isTutorial).Objective(run).Add("levelStars", run.initialLevelNumberOfStars);
    }

    Builder& Mission(const MissionData& run) {
        return Add("missionID", run.missionID).Add("missionName", run.missionID);
    }

    Builder& Takings(const MissionData& run) {
        return Add("score", run.lengthOfPlayerRun).Statues().Add("statuesCollected", run.zodazeCollectedInThisRun);
    }

    Builder& CutShort(const MissionData& run, int userScore) {
        return Add("revive", run.numberOfRevivesInThisAttempt)
            .Add("rvRevive", engine::BoolText(run.watchedRV))
            .Takings(run)
            .Add("terminationReason", run.terminationReason)
            .User(userScore)
            .Add("objectiveScore", run.objectiveScore);
    }

    Builder& DeathSegment(const MissionData& run) {
        return Add("deathSegment", run.deathSegment ? Json(*run.deathSegment) : Json());
    }

    Builder& Multiplier(const MissionData& run) { return Add("baseMultiplier", run.baseMultiplier); }

    Builder& Transaction(Text productId, Json received, Json spent, Text name, Text type) {
        return VersionAndCoins()
            .Add("productID", productId)
            .Add("productsReceived", std::move(received))
            .Add("productsSpent", std::move(spent))
            .Statues()
            .Add("transactionName", name)
            .Add("transactionType", type)
            .User(kMarkedUserScore);
    }

    Builder& Receipt(const RealMoneyData& paid) {
        const bool android = engine::Application::platform() == engine::Platform::Android;
        return AddSecret("transactionReceipt", paid.transactionReceipt)
            .Add("transactionServer", android ? "GOOGLE" : "APPLE")
            .AddSecret(android ? "transactionReceiptSignature" : "transactionID", paid.transacionId);
    }

    void Send(bool timed = false) {
        Json shown = _parameters;
        for (Text key : _secretKeys) shown[key] = "***";
        engine::LogInfo("DDNA {}: {}", _name, engine::JsonText(shown));
        _catalogue._analyticsService->LogEvent(_name, _parameters, timed);
    }

private:
    Builder& AddSecret(Text key, Text value) {
        _secretKeys.push_back(key);
        return Add(key, value);
    }

    const DeltaDNAManagerEvents& _catalogue;
    std::string _name;
    Json _parameters = Json::object();
    std::vector<Text> _secretKeys;
};

void DeltaDNAManagerEvents::Inject(engine::Injector& inject) {
    inject(_analyticsService, _currencyState);
    inject.Optional(_playerLevel);
}

void DeltaDNAManagerEvents::Init() {
    engine::LogWarning("INIT DDNA");
    _analyticsService->SetTargets(AnalyticsTargets::ANALYTICS_TARGET_DELTA_DNA);
}

DeltaDNAManagerEvents::Builder DeltaDNAManagerEvents::Event(Text name) {
    return Builder(*this, name);
}

std::string DeltaDNAManagerEvents::CurrencyWord(data::CurrencyKey currency) {
    return currency == data::CurrencyKey::SOFT ? "COIN" : "RAZEZ";
}

std::string DeltaDNAManagerEvents::CurrencyWord(Text currencyKey) {
    return CurrencyWord(currencyKey == engine::EnumName(data::CurrencyKey::SOFT) ? data::CurrencyKey::SOFT
                                                                                 : data::CurrencyKey::HARD);
}

void DeltaDNAManagerEvents::MissionStartedEvent(const MissionData& run) {
    Event("missionStarted").Runner(run).Briefing(run).Mission(run).Statues().User().Multiplier(run).Send();
}

void DeltaDNAManagerEvents::MissionCompletedEvent(const MissionData& run) {
    Event("missionCompleted")
        .Runner(run)
        .Add("coinsCollected", run.coinsCollectedInThisRun)
        .Briefing(run)
        .Add("levelStarsWon", run.numberStarsWonInThisAttempt)
        .Mission(run)
        .Add("revive", run.numberOfRevivesInThisAttempt)
        .Add("objectiveScore", run.objectiveScore)
        .Add("rvRevive", engine::BoolText(run.watchedRV))
        .Takings(run)
        .User()
        .DeathSegment(run)
        .Multiplier(run)
        .Send();
}

void DeltaDNAManagerEvents::MissionFailedEvent(const MissionData& run) {
    Event("missionFailed")
        .Runner(run)
        .Add("coinsCollected", run.coinsCollectedInThisRun)
        .Briefing(run)
        .Mission(run)
        .CutShort(run, 0)
        .DeathSegment(run)
        .Multiplier(run)
        .Send();
}

void DeltaDNAManagerEvents::MissionAbandonedEvent(const MissionData& run) {
    Event("missionAbandoned")
        .Runner(run)
        .Briefing(run)
        .Mission(run)
        .CutShort(run, kMarkedUserScore)
        .Multiplier(run)
        .Send();
}

void DeltaDNAManagerEvents::LevelUpEvent(const MissionData& run) {
    Event("levelUp")
        .Runner(run)
        .Add("coinsCollected", run.coinsCollectedInThisRun)
        .Objective(run)
        .Add("levelStarsWon", run.numberStarsWonInThisAttempt)
        .Add("levelUpName", run.missionID)
        .Takings(run)
        .User()
        .Send();
}

void DeltaDNAManagerEvents::FameLevelUp(Text characterChosen, Text levelUpName, const VirtualCurrencyData& currency0,
                                        const VirtualCurrencyData& currency1, int lengthOfPlayerRun) {
    Event("fameLevelUp")
        .Add("characterChosen", characterChosen)
        .VersionAndCoins()
        .Add("levelUpName", levelUpName)
        .Add("reward", Reward("Fame Reward", CurrencyPair(currency0, currency1)))
        .Add("score", lengthOfPlayerRun)
        .Statues()
        .User()
        .Send();
}

void DeltaDNAManagerEvents::TutorialStepStartEvent(Text startStep) {
    Event("tutorialStepStarted").VersionAndCoins().Statues().Add("tutorialStep", startStep).User().Send();
}

void DeltaDNAManagerEvents::TutorialStepCompleteEvent(Text completeStep) {
    Event("tutorialStepCompleted").VersionAndCoins().Statues().Add("tutorialStep", completeStep).User().Send();
}

void DeltaDNAManagerEvents::TransactionEvent(Text idItem, const TransactionItemData& received,
                                             const VirtualCurrencyData& spent, Text whatAreWeBuying,
                                             Text transactionType) {
    Event("transaction")
        .Transaction(idItem, Products(received), Products(Worded(spent)), whatAreWeBuying, transactionType)
        .Send();
}

void DeltaDNAManagerEvents::RealMoneyItemTransactionEvenet(Text idItem, const TransactionItemData& received,
                                                           const RealMoneyData& paid, Text whatAreWeBuying,
                                                           Text transactionType) {
    Event("transaction")
        .Transaction(idItem, Products(received), Products(paid), whatAreWeBuying, transactionType)
        .Receipt(paid)
        .Send();
}

void DeltaDNAManagerEvents::RealMoneyTransactionEvent(Text idItem, const VirtualCurrencyData& received,
                                                      const RealMoneyData& paid, Text whatAreWeBuying,
                                                      Text transactionType) {
    Event("transaction")
        .Transaction(idItem, Products(received), Products(paid), whatAreWeBuying, transactionType)
        .Receipt(paid)
        .Send();
}

void DeltaDNAManagerEvents::RealMoneyCurrencyPackTransactionEvent(Text idItem, const VirtualCurrencyData& currency0,
                                                                  const VirtualCurrencyData& currency1,
                                                                  const RealMoneyData& paid, Text whatAreWeBuying,
                                                                  Text transactionType) {
    Event("transaction")
        .Transaction(idItem, CurrencyPair(currency0, currency1), Products(paid), whatAreWeBuying, transactionType)
        .Send();
}

void DeltaDNAManagerEvents::RewardCollectedEvent(
    Text rewardName, const std::optional<std::vector<TransactionItemData>>& items,
    const std::optional<std::vector<VirtualCurrencyData>>& virtualCurrencies, bool rewardIsDoubled) {
    Json products = Json::object();
    if (items) products["items"] = Entries(*items);
    if (virtualCurrencies) products["virtualCurrencies"] = Entries(*virtualCurrencies);
    Event("rewardCollected")
        .VersionAndCoins()
        .Add("reward", Reward(rewardName, std::move(products)))
        .Add("rvDoubleReward", rewardIsDoubled)
        .Statues()
        .User()
        .Send();
}

void DeltaDNAManagerEvents::RVWatchedEvent(Text locationsWhereVideoWatched) {
    Event("rvWatched").VersionAndCoins().Add("rvOrigin", locationsWhereVideoWatched).Statues().User().Send();
}

void DeltaDNAManagerEvents::ShopEnteredEvent(Text shopID, Text shopName, Text shopType, Text storeEnteredSource) {
    Event("shopEntered")
        .VersionAndCoins()
        .Add("shopID", shopID)
        .Add("shopName", shopName)
        .Add("shopType", shopType)
        .Statues()
        .Add("storeEnteredSource", storeEnteredSource)
        .User()
        .Send();
}

void DeltaDNAManagerEvents::UIInteractionEvent(Text itemName, Text shopName) {
    Event("uiInteraction")
        .VersionAndCoins()
        .Statues()
        .Add("UIAction", "CLICK")
        .Add("UILocation", shopName)
        .Add("UIName", itemName)
        .Add("UIType", "BUTTON")
        .UserLevel()
        .Send();
}

void DeltaDNAManagerEvents::SkillUpgradedEvent(int currentSkillLevel, int newSkillLevel, Text skillID, Text skillName) {
    Event("skillUpgraded")
        .VersionAndCoins()
        .Add("currentSkillLevel", currentSkillLevel)
        .Add("newSkillLevel", newSkillLevel)
        .Add("skillID", skillID)
        .Add("skillName", skillName)
        .Statues()
        .User()
        .Send();
}

void DeltaDNAManagerEvents::RateGameImpressionEvent() {
    Event("rateGameImpression").VersionAndCoins().Statues().User().Send();
}

void DeltaDNAManagerEvents::RateGameEvent(Text rateStatus) {
    Event("rateGame").VersionAndCoins().Add("rateStatus", rateStatus).Statues().User().Send();
}

void DeltaDNAManagerEvents::GateReachedButLockedEvent(int gateID) {
    Event("gateLocked").VersionAndCoins().Add("gateID", gateID).Statues().User().Send();
}

void DeltaDNAManagerEvents::GateUnlocekdEvent(int gateID) {
    Event("gateUnlocked").VersionAndCoins().Add("gateID", gateID).Statues().User().Send();
}

void DeltaDNAManagerEvents::InitialCharacterSelectEvent(Text whichCharacter) {
    Event("initialCharacterSelect").Add("characterChosen", whichCharacter).Coins().Statues().User().Send();
}

void DeltaDNAManagerEvents::GameEndedEvent() {
    engine::LogWarning("END DDNA");
    Event("gameEnded").VersionAndCoins().Statues().User().Send();
}

void DeltaDNAManagerEvents::ItemActionedEvent(Text whichAction, Text itemId, Text itemName, Text itemType) {
    Event("itemActioned")
        .Add("action", whichAction)
        .VersionAndCoins()
        .Add("itemID", itemId)
        .Add("itemName", itemName)
        .Add("itemType", itemType)
        .Statues()
        .User()
        .Send();
}

void DeltaDNAManagerEvents::FacebookLoginEvent(bool facebookStatusconnected) {
    Event("facebook")
        .VersionAndCoins()
        .Add("facebookStatus", engine::BoolText(facebookStatusconnected))
        .Statues()
        .User()
        .Send();
}

void DeltaDNAManagerEvents::GameStartedEvent() {
    Event("gameStarted")
        .Placeholders({"androidRegistrationID"})
        .VersionAndCoins()
        .Placeholders({"dataVersion", "pushNotificationToken", "serverVersion"})
        .Statues()
        .Add("userLevel", 2)
        .Placeholders({"userLocale", "userScore"})
        .Add("platform", 1985)
        .Add("userXP", 0)
        .Send(/*timed=*/true);
}

void DeltaDNAManagerEvents::NewPlayeEvent() {
    Event("newPlayer")
        .Placeholders({"acquisitionChannel"})
        .Add("birthYear", 2000)
        .Placeholders({"campaign", "campaignInstance"})
        .VersionAndCoins()
        .Placeholders({"email", "gender", "ipAddress", "referrer"})
        .Statues()
        .Placeholders({"uniqueTracking", "userCountry"})
        .PlaceholderUser()
        .Send();
}

void DeltaDNAManagerEvents::ClientDeviceEvent() {
    Event("clientDevice")
        .Placeholders({"browserName"})
        .Add("browserVersion", 2000)
        .VersionAndCoins()
        .Placeholders({"deviceName", "deviceType", "hardwareVersion", "manufacturer", "operatingSystem",
                       "operatingSystemVersion"})
        .Statues()
        .Placeholders({"timezoneOffset", "userLanguage"})
        .PlaceholderUser()
        .Send();
}

void DeltaDNAManagerEvents::AppsFlyerAttributionEvent() {
    Event("appsFlyerAttribution")
        .Placeholders({"acquisitionChannel", "afAttrAdgroupID",   "afAttrAdgroupName", "afAttrAdID",
                       "afAttrAdsetID",      "afAttrAdsetName",   "afAttrAgency",      "afAttrCampaign",
                       "afAttrCampaignID",   "afAttrClickID",     "afAttrClickTime",   "afAttrInstallTime",
                       "afAttrIsFacebook",   "afAttrMediaSource", "afAttrMessage",     "afAttrSiteID",
                       "afAttrStatus",       "afAttrSub1",        "afAttrSub2",        "afAttrSub3",
                       "afAttrSub4",         "afAttrSub5"})
        .Send();
}

}  // namespace glitzway::monetization
