/*
 * Assembles one analytics event as a JSON object through chained calls that each return the
 * builder, then logs it and hands it to the analytics service. Static helpers shape what was
 * bought, paid or won, and the chain stores their result like any other value. Balances and the
 * player's level are read from the catalogue when their step runs, not when the event is sent.
 * Nothing leaves the builder before `Send`, which must therefore close the chain.
 */
#include "monetization/analytics/delta_dna_event_builder.h"

#include <nlohmann/json.hpp>

#include "data/economy/currency_state_model.h"
#include "engine/base/application.h"
#include "engine/base/text.h"
#include "monetization/analytics/build_version.h"
#include "monetization/analytics/i_analytics_service.h"
#include "monetization/analytics/i_player_level.h"

namespace glitzway::monetization {
namespace {

using engine::Json;

constexpr std::string_view kPlaceholder = "testValue";

// Wraps the record in an object with the single key "item", so that an element of a product list
// names its own kind. The currency overload does the same with "virtualCurrency", and `EntriesOf`
// picks between them by the record's type.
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
Json EntriesOf(const std::vector<Record>& records) {
    // Starting from an explicit array makes an empty vector come out as [] rather than null.
    Json list = Json::array();
    for (const Record& record : records) list.push_back(Entry(record));
    return list;
}

// Works on its own copy, so the caller's record keeps its key. The name must still be a key here:
// text other than the coins' key becomes "RAZEZ".
VirtualCurrencyData Worded(VirtualCurrencyData currency) {
    currency.virtualCurrencyName = DeltaDNAManagerEvents::CurrencyWord(currency.virtualCurrencyName);
    return currency;
}

}  // namespace

Json DeltaDNAManagerEvents::Builder::Products(const TransactionItemData& item) {
    return {{"items", Json::array({Entry(item)})}};
}

Json DeltaDNAManagerEvents::Builder::Products(const VirtualCurrencyData& currency) {
    return {{"virtualCurrencies", Json::array({Entry(currency)})}};
}

// Gives a single object, not a list as for items and virtual currencies. The amount stays in
// hundredths: a price of 4.99 goes out as 499.
Json DeltaDNAManagerEvents::Builder::Products(const RealMoneyData& paid) {
    return {{"realCurrency",
             {{"realCurrencyAmount", paid.realMoneyAmount}, {"realCurrencyType", paid.realMoneyIsoSymbol}}}};
}

Json DeltaDNAManagerEvents::Builder::Spent(const VirtualCurrencyData& currency) {
    return Products(Worded(currency));
}

// With 50 of the SOFT key and 3 of the HARD key, "items" lists 50 "COIN" and "virtualCurrencies"
// lists 3 "RAZEZ".
Json DeltaDNAManagerEvents::Builder::CurrencyPair(const VirtualCurrencyData& currency0,
                                                  const VirtualCurrencyData& currency1) {
    // The names bind by the order in which `VirtualCurrencyData` declares its fields, and the item
    // below is filled by position too. Reordering the fields of either struct would mix up the
    // values.
    const auto [amount, word, type] = Worded(currency0);
    Json products = Products(TransactionItemData{amount, word, type});
    // Merging replaces a key that both objects hold. The two lists survive because one is under
    // "items" and the other under "virtualCurrencies".
    products.update(Products(Worded(currency1)));
    return products;
}

Json DeltaDNAManagerEvents::Builder::Reward(Text name, Json products) {
    return {{"rewardName", name}, {"rewardProducts", std::move(products)}};
}

Json DeltaDNAManagerEvents::Builder::Entries(const std::vector<TransactionItemData>& items) {
    return EntriesOf(items);
}

Json DeltaDNAManagerEvents::Builder::Entries(const std::vector<VirtualCurrencyData>& currencies) {
    return EntriesOf(currencies);
}

// Begins with an empty object, so an event without parameters is {} and not null. The builder
// keeps only a reference to the catalogue, which must outlive it.
DeltaDNAManagerEvents::Builder::Builder(const DeltaDNAManagerEvents& catalogue, Text name)
    : _catalogue(catalogue), _name(name), _parameters(std::make_unique<Json>(Json::object())) {}

// Defaulted here, where the JSON header is included, because `unique_ptr` needs the complete type
// to delete what it owns. A builder that has been moved from holds no parameters and must not be
// added to.
DeltaDNAManagerEvents::Builder::Builder(Builder&&) noexcept = default;
DeltaDNAManagerEvents::Builder::~Builder() = default;

// A key added twice keeps the later value.
DeltaDNAManagerEvents::Builder& DeltaDNAManagerEvents::Builder::Add(Text key, Json value) {
    (*_parameters)[key] = std::move(value);
    return *this;
}

DeltaDNAManagerEvents::Builder& DeltaDNAManagerEvents::Builder::Placeholders(std::initializer_list<Text> keys) {
    for (Text key : keys) Add(key, kPlaceholder);
    return *this;
}

DeltaDNAManagerEvents::Builder& DeltaDNAManagerEvents::Builder::Coins() {
    return Add("coinBalance", _catalogue._currencyState->GetCurrencyAmount(data::CurrencyKey::SOFT));
}

DeltaDNAManagerEvents::Builder& DeltaDNAManagerEvents::Builder::Statues() {
    return Add("statueBalance", _catalogue._currencyState->GetCurrencyAmount(data::CurrencyKey::HARD));
}

DeltaDNAManagerEvents::Builder& DeltaDNAManagerEvents::Builder::VersionAndCoins() {
    return Add("clientVersion", BuildVersion::versionNumber()).Coins();
}

// The level source is injected as optional, so it is tested before use.
DeltaDNAManagerEvents::Builder& DeltaDNAManagerEvents::Builder::UserLevel() {
    return Add("userLevel", _catalogue._playerLevel ? _catalogue._playerLevel->IndexOfLastLevelFinish() : 0);
}

// The score is the caller's and "userXP" is fixed at 0; neither is looked up.
DeltaDNAManagerEvents::Builder& DeltaDNAManagerEvents::Builder::User(int score) {
    return UserLevel().Add("userScore", score).Add("userXP", 0);
}

// Fixed values for events that describe no real progress; unlike `User`, it never asks for the
// player's level.
DeltaDNAManagerEvents::Builder& DeltaDNAManagerEvents::Builder::PlaceholderUser() {
    return Add("userLevel", 1).Add("userScore", 1).Add("userXP", 0);
}

DeltaDNAManagerEvents::Builder& DeltaDNAManagerEvents::Builder::Runner(const MissionData& run) {
    return Add("characterChosen", run.characterChosen).VersionAndCoins();
}

DeltaDNAManagerEvents::Builder& DeltaDNAManagerEvents::Builder::Objective(const MissionData& run) {
    return Add("levelObjectivePrimary", run.levelObjectivePrimary)
        .Add("levelObjectiveSecondary", run.levelObjectiveSecondary)
        .Add("levelObjectiveStarOne", run.levelObjectiveStarOne)
        .Add("levelObjectiveStarThree", run.levelObjectiveStarThree)
        .Add("levelObjectiveStarTwo", run.levelObjectiveStarTwo);
}

// "levelStars" holds the stars recorded at the outset; those won in the attempt go separately as
// "levelStarsWon".
DeltaDNAManagerEvents::Builder& DeltaDNAManagerEvents::Builder::Briefing(const MissionData& run) {
    return Add("isTutorial", run.isTutorial).Objective(run).Add("levelStars", run.initialLevelNumberOfStars);
}

DeltaDNAManagerEvents::Builder& DeltaDNAManagerEvents::Builder::Mission(const MissionData& run) {
    return Add("missionID", run.missionID).Add("missionName", run.missionID);
}

// "statueBalance" is what the player owns now, while "statuesCollected" counts this run alone.
DeltaDNAManagerEvents::Builder& DeltaDNAManagerEvents::Builder::Takings(const MissionData& run) {
    return Add("score", run.lengthOfPlayerRun).Statues().Add("statuesCollected", run.zodazeCollectedInThisRun);
}

// The part shared by failed and abandoned runs. They differ in `userScore`: a failure passes 0, an
// abandoned run `kMarkedUserScore`.
DeltaDNAManagerEvents::Builder& DeltaDNAManagerEvents::Builder::CutShort(const MissionData& run, int userScore) {
    return Add("revive", run.numberOfRevivesInThisAttempt)
        .Add("rvRevive", engine::BoolText(run.watchedRV))
        .Takings(run)
        .Add("terminationReason", run.terminationReason)
        .User(userScore)
        .Add("objectiveScore", run.objectiveScore);
}

DeltaDNAManagerEvents::Builder& DeltaDNAManagerEvents::Builder::DeathSegment(const MissionData& run) {
    // Without a segment the key is still sent, with a JSON null.
    return Add("deathSegment", run.deathSegment ? Json(*run.deathSegment) : Json());
}

DeltaDNAManagerEvents::Builder& DeltaDNAManagerEvents::Builder::Multiplier(const MissionData& run) {
    return Add("baseMultiplier", run.baseMultiplier);
}

// Balances are read in this call, so they reflect the purchase only if the currency state was
// updated beforehand.
DeltaDNAManagerEvents::Builder& DeltaDNAManagerEvents::Builder::Transaction(Text productId, Json received, Json spent,
                                                                            Text name, Text type) {
    return VersionAndCoins()
        .Add("productID", productId)
        .Add("productsReceived", std::move(received))
        .Add("productsSpent", std::move(spent))
        .Statues()
        .Add("transactionName", name)
        .Add("transactionType", type)
        .User(kMarkedUserScore);
}

// The platform decides both the server's name and the key for `transacionId`:
// "transactionReceiptSignature" on Android, "transactionID" on every other platform. Both texts
// are added as secrets, so the log shows asterisks for them.
DeltaDNAManagerEvents::Builder& DeltaDNAManagerEvents::Builder::Receipt(const RealMoneyData& paid) {
    const bool android = engine::Application::platform() == engine::Platform::Android;
    return AddSecret("transactionReceipt", paid.transactionReceipt)
        .Add("transactionServer", android ? "GOOGLE" : "APPLE")
        .AddSecret(android ? "transactionReceiptSignature" : "transactionID", paid.transacionId);
}

void DeltaDNAManagerEvents::Builder::Send(bool timed) {
    // Masking is done on a copy, because the service must receive the real receipt from
    // `_parameters`.
    Json shown = *_parameters;
    for (Text key : _secretKeys) shown[key] = "***";
    engine::LogInfo("DDNA {}: {}", _name, engine::JsonText(shown));
    _catalogue._analyticsService->LogEvent(_name, *_parameters, timed);
}

// The list stores a view of the key, not its text, so the key must outlive the builder, as string
// literals do. A sensitive value added through plain `Add` would be logged in full.
DeltaDNAManagerEvents::Builder& DeltaDNAManagerEvents::Builder::AddSecret(Text key, Text value) {
    _secretKeys.push_back(key);
    return Add(key, value);
}

}  // namespace glitzway::monetization
