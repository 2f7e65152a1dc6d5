/*
 * Turns each game happening into one named event: a method opens a builder, chains the parameters
 * in order and sends at once. The analytics service and currency state must be injected before any
 * event is sent, and initialisation sets the service's targets. No event data is kept between
 * calls, so each event stands on what the caller passes and on the balances and level read while
 * its chain runs. Purchases of every kind share the event name "transaction" and differ in their
 * product objects and receipt.
 */
#include "monetization/analytics/delta_dna_manager_events.h"

#include <nlohmann/json.hpp>

#include "data/economy/currency_state_model.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "monetization/analytics/analytics_targets.h"
#include "monetization/analytics/delta_dna_event_builder.h"
#include "monetization/analytics/i_analytics_service.h"
#include "monetization/analytics/i_player_level.h"

namespace glitzway::monetization {

using engine::Json;

// The service and the currency state are required, since every event uses the first and nearly all
// read the second without a test. The level may be missing, and `UserLevel` copes with that.
void DeltaDNAManagerEvents::Inject(engine::Injector& inject) {
    inject(_analyticsService, _currencyState);
    inject.Optional(_playerLevel);
}

// Needs the injected service. The mask passed is 4 alone, without bits 1 and 2. It matters to
// every event here, because `Send` names no targets and the service then falls back on its own
// `Targets()`.
void DeltaDNAManagerEvents::Init() {
    engine::LogWarning("INIT DDNA");
    _analyticsService->SetTargets(AnalyticsTargets::ANALYTICS_TARGET_DELTA_DNA);
}

// The builder refers back to this catalogue for balances and the service, so it should not be kept
// beyond the catalogue's life. Each caller uses it up within one statement.
DeltaDNAManagerEvents::Builder DeltaDNAManagerEvents::Event(Text name) {
    return Builder(*this, name);
}

// Only SOFT is tested, so any other key, including one added to the enum later, is reported as
// "RAZEZ".
std::string DeltaDNAManagerEvents::CurrencyWord(data::CurrencyKey currency) {
    return currency == data::CurrencyKey::SOFT ? "COIN" : "RAZEZ";
}

// Compares with the enumerator's text exactly, then leaves the wording to the other overload, so
// both always agree.
std::string DeltaDNAManagerEvents::CurrencyWord(Text currencyKey) {
    return CurrencyWord(currencyKey == engine::EnumName(data::CurrencyKey::SOFT) ? data::CurrencyKey::SOFT
                                                                                 : data::CurrencyKey::HARD);
}

// Sends only what is known at the start: no collected coins, revives or score. `User` without an
// argument gives a "userScore" of 0.
void DeltaDNAManagerEvents::MissionStartedEvent(const MissionData& run) {
    Event("missionStarted").Runner(run).Briefing(run).Mission(run).Statues().User().Multiplier(run).Send();
}

// Adds the revive fields itself instead of using `CutShort`, which would also send a termination
// reason. If the run began with 1 star on record and this attempt won 3, "levelStars" is 1 and
// "levelStarsWon" is 3.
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

// Differs from an abandoned run in three ways: it reports the coins collected, it has a
// "deathSegment", and its "userScore" is 0.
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

// Leaves out the collected coins and the death segment, and marks the event with a "userScore" of
// 1.
void DeltaDNAManagerEvents::MissionAbandonedEvent(const MissionData& run) {
    Event("missionAbandoned")
        .Runner(run)
        .Briefing(run)
        .Mission(run)
        .CutShort(run, kMarkedUserScore)
        .Multiplier(run)
        .Send();
}

// Uses `Objective` rather than `Briefing`, so "isTutorial" and "levelStars" are absent. The
// mission's id appears only as "levelUpName".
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

// The order of the currencies matters: `currency0` ends up under "items" and `currency1` under
// "virtualCurrencies". `lengthOfPlayerRun` goes out as "score", while "userScore" stays 0.
void DeltaDNAManagerEvents::FameLevelUp(Text characterChosen, Text levelUpName, const VirtualCurrencyData& currency0,
                                        const VirtualCurrencyData& currency1, int lengthOfPlayerRun) {
    Event("fameLevelUp")
        .Add("characterChosen", characterChosen)
        .VersionAndCoins()
        .Add("levelUpName", levelUpName)
        .Add("reward", Builder::Reward("Fame Reward", Builder::CurrencyPair(currency0, currency1)))
        .Add("score", lengthOfPlayerRun)
        .Statues()
        .User()
        .Send();
}

// Carries the same keys as the completion event; only the event name tells a start from an end.
void DeltaDNAManagerEvents::TutorialStepStartEvent(Text startStep) {
    Event("tutorialStepStarted").VersionAndCoins().Statues().Add("tutorialStep", startStep).User().Send();
}

void DeltaDNAManagerEvents::TutorialStepCompleteEvent(Text completeStep) {
    Event("tutorialStepCompleted").VersionAndCoins().Statues().Add("tutorialStep", completeStep).User().Send();
}

// The item received is sent as named, but the currency spent goes through `Spent`, which turns its
// key into a word. Paying 300 of the SOFT key lists 300 "COIN" under "productsSpent".
void DeltaDNAManagerEvents::TransactionEvent(Text idItem, const TransactionItemData& received,
                                             const VirtualCurrencyData& spent, Text whatAreWeBuying,
                                             Text transactionType) {
    Event("transaction")
        .Transaction(idItem, Builder::Products(received), Builder::Spent(spent), whatAreWeBuying, transactionType)
        .Send();
}

// The price goes under "productsSpent" as "realCurrency", and the receipt is added after the
// common transaction fields.
void DeltaDNAManagerEvents::RealMoneyItemTransactionEvenet(Text idItem, const TransactionItemData& received,
                                                           const RealMoneyData& paid, Text whatAreWeBuying,
                                                           Text transactionType) {
    Event("transaction")
        .Transaction(idItem, Builder::Products(received), Builder::Products(paid), whatAreWeBuying, transactionType)
        .Receipt(paid)
        .Send();
}

// The currency received goes through `Products`, which keeps its name as given. `Spent` would be
// wrong here, since it expects a key and would turn the word "COIN" into "RAZEZ".
void DeltaDNAManagerEvents::RealMoneyTransactionEvent(Text idItem, const VirtualCurrencyData& received,
                                                      const RealMoneyData& paid, Text whatAreWeBuying,
                                                      Text transactionType) {
    Event("transaction")
        .Transaction(idItem, Builder::Products(received), Builder::Products(paid), whatAreWeBuying, transactionType)
        .Receipt(paid)
        .Send();
}

// Of `paid` only the amount and the currency symbol are used. `CurrencyPair` words both
// currencies, so they must arrive as keys, unlike in `RealMoneyTransactionEvent`.
void DeltaDNAManagerEvents::RealMoneyCurrencyPackTransactionEvent(Text idItem, const VirtualCurrencyData& currency0,
                                                                  const VirtualCurrencyData& currency1,
                                                                  const RealMoneyData& paid, Text whatAreWeBuying,
                                                                  Text transactionType) {
    Event("transaction")
        .Transaction(idItem, Builder::CurrencyPair(currency0, currency1), Builder::Products(paid), whatAreWeBuying,
                     transactionType)
        .Send();
}

void DeltaDNAManagerEvents::RewardCollectedEvent(
    Text rewardName, const std::optional<std::vector<TransactionItemData>>& items,
    const std::optional<std::vector<VirtualCurrencyData>>& virtualCurrencies, bool rewardIsDoubled) {
    // An explicit object keeps "rewardProducts" at {} when both lists are absent. A list that is
    // present but empty still adds its key, with [] as the value.
    Json products = Json::object();
    if (items) products["items"] = Builder::Entries(*items);
    if (virtualCurrencies) products["virtualCurrencies"] = Builder::Entries(*virtualCurrencies);
    Event("rewardCollected")
        .VersionAndCoins()
        .Add("reward", Builder::Reward(rewardName, std::move(products)))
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

// Every interaction is reported as a click on a button; only the place and the name vary. It adds
// `UserLevel` alone, so "userScore" and "userXP" are not sent.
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

// Both levels come from the caller and are sent as given; neither is derived from the other.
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

// Sends the same keys as the unlocking event, so the event name alone says whether the gate
// opened.
void DeltaDNAManagerEvents::GateReachedButLockedEvent(int gateID) {
    Event("gateLocked").VersionAndCoins().Add("gateID", gateID).Statues().User().Send();
}

void DeltaDNAManagerEvents::GateUnlocekdEvent(int gateID) {
    Event("gateUnlocked").VersionAndCoins().Add("gateID", gateID).Statues().User().Send();
}

// Calls `Coins` instead of `VersionAndCoins`, so this event has no "clientVersion".
void DeltaDNAManagerEvents::InitialCharacterSelectEvent(Text whichCharacter) {
    Event("initialCharacterSelect").Add("characterChosen", whichCharacter).Coins().Statues().User().Send();
}

void DeltaDNAManagerEvents::GameEndedEvent() {
    engine::LogWarning("END DDNA");
    Event("gameEnded").VersionAndCoins().Statues().User().Send();
}

// The item's id, name and type are top-level keys here, not nested under "item" as in a
// transaction's products.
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

// The status is sent as text made by `BoolText`, not as a JSON boolean like "rvDoubleReward".
void DeltaDNAManagerEvents::FacebookLoginEvent(bool facebookStatusconnected) {
    Event("facebook")
        .VersionAndCoins()
        .Add("facebookStatus", engine::BoolText(facebookStatusconnected))
        .Statues()
        .User()
        .Send();
}

// The one event sent as timed. The version and balances are real, but "userLevel" is a constant 2
// rather than the player's level, and "userScore" holds the placeholder text instead of a number.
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

// Only the version and the two balances are looked up. The personal fields, such as "email" and
// "ipAddress", get the same fixed text for everyone, and `PlaceholderUser` supplies level 1 and
// score 1.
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

// Nothing is asked of the device: its fields hold the placeholder and "browserVersion" is a
// constant. Version and balances are read as usual.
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

// Consists of placeholders alone; it is the only event without any balance, and it carries no
// version or user fields either.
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
