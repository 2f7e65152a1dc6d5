/*
 * Runs the state and config models against a real database and checks what they read, what they
 * write and what survives a failure. The tests seed or change rows, call Boot and then get a
 * model; a further Boot drops what the models hold in memory, so the next values come from the
 * rows. While the lock from `LockDatabase` is held, loads and saves fail, and resetting it lets
 * them work again.
 */
#include <gmock/gmock.h>

#include "data/economy/currency_state_model.h"
#include "data/events/event_config_model.h"
#include "data/events/event_state_model.h"
#include "data/parameters/general_parameter_config_model.h"
#include "data/parameters/text_config_model.h"
#include "data/profile/social_state_model.h"
#include "data/settings/settings_state_model.h"
#include "engine/base/files.h"
#include "support/database_test.h"

namespace glitzway::data {
namespace {

using testing::ElementsAre;
using testing::Field;
using Models = tests::DatabaseTest;

TEST_F(Models, ParametersFallBackOnTheCallersDefault) {
    using Parameter = GeneralParameterConfigData;
    seed.Add(Parameter{.id = "whole", .type = "int", .value = "750"})
        .Add(Parameter{.id = "broken", .type = "int", .value = "7.5"});
    seed.Add(Parameter{.id = "half", .type = "float", .value = "0.5"})
        .Add(Parameter{.id = "off", .type = "bool", .value = "FALSE"});
    Boot();
    auto parameters = Get<GeneralParameterConfigModel>();

    EXPECT_EQ(parameters->GetInt("whole", 5), 750);
    EXPECT_EQ(parameters->GetFloat("half", 2), 0.5f);
    EXPECT_FALSE(parameters->GetBool("off", true));
    // All three fall back to 5: `broken` holds 7.5, `half` is a float, and `Whole` differs from
    // the stored id in its case. Only two of these fallbacks are logged.
    for (const char* id : {"broken", "half", "Whole"}) EXPECT_EQ(parameters->GetInt(id, 5), 5) << id;
    EXPECT_EQ(Logged("Returning default value."), 2);
    EXPECT_THROW(parameters->GetConfig("Whole"), util::AssertionError);
}

TEST_F(Models, ReloadOnlyWhenTheServerNamesThemAndKeepTheirRowsIfThatFails) {
    seed.Add(TextConfigData{.id = "1", .key = "hello", .value = "Salut", .lang = "fr"});
    Boot();
    auto texts = Get<TextConfigModel>();
    EXPECT_EQ(texts->GetText("hello"), std::nullopt);
    Get<SettingsStateModel>()->SetLanguage("fr");

    database->SaveConfig("text_config", "1", R"({"id":"1","key":"hello","value":"Bonjour","lang":"fr"})");
    // The row has changed behind the model, but this signal names another table, so the old text
    // must stay.
    Get<SyncConfigsSignal>()->Dispatch({"item_config"});
    EXPECT_EQ(texts->GetText("hello"), "Salut");
    {
        auto lock = LockDatabase();
        // The reload fails under the lock. The old rows must outlive it, so they cannot be dropped
        // before the new ones are read.
        Get<SyncConfigsSignal>()->Dispatch({"text_config"});
        EXPECT_EQ(texts->GetText("hello"), "Salut");
    }
    Get<SyncConfigsSignal>()->Dispatch({"item_config", "text_config"});
    EXPECT_EQ(texts->GetText("hello"), "Bonjour");

    database->SyncState("settingsState", R"({"music":false})");
    Get<SyncStatesSignal>()->Dispatch({"settingsState"});
    EXPECT_FALSE(Get<SettingsStateModel>()->MusicOn());
    // The synced record names only the music; the sound, absent from it, is on.
    EXPECT_TRUE(Get<SettingsStateModel>()->SoundOn());
}

TEST_F(Models, WriteTheirRecordsAsTheServerExpectsThem) {
    Boot();
    Get<SettingsStateModel>()->ToggleMusic();
    Get<SettingsStateModel>()->SetPromotionEligibility(true);
    Get<CurrencyStateModel>()->IncreaseCurrency("SOFT", 10);
    // The records are compared as whole strings, so the order of the fields and the explicit null
    // count too.
    EXPECT_THAT(Sql("SELECT state_data FROM state WHERE state_sync = 1"),
                ElementsAre(R"({"currencies":[{"type":0,"key":"SOFT","value":10}]})",
                            R"({"sound":true,"music":false,"vibration":true,"noAds":false,"language":null,)"
                            R"("properties":[{"id":"eligibleForPromotion","type":0,"value":"true"}]})"));

    // 0xFF is no valid UTF-8 and comes back as U+FFFD, while the quote and the line break come
    // back unchanged.
    EXPECT_TRUE(Get<SocialStateModel>()->SetPlayerName("O'Hara\n\xFF"));
    Boot();
    EXPECT_EQ(Get<SocialStateModel>()->GetPlayerName(), "O'Hara\n\uFFFD");
}

TEST_F(Models, AStateThatCouldNotBeLoadedNeverOverwritesItsRow) {
    Boot();
    Get<CurrencyStateModel>()->IncreaseCurrency("SOFT", 70);
    Get<SettingsStateModel>()->SetNoAds(true);
    Boot();
    auto lock = LockDatabase();
    // Both models load under the lock, so they start without the saved 70 coins and the saved
    // noAds.
    auto currency = Get<CurrencyStateModel>();
    auto settings = Get<SettingsStateModel>();
    EXPECT_EQ(currency->GetCurrencyAmount("SOFT"), 0);
    EXPECT_FALSE(currency->IncreaseCurrency("SOFT", 0));

    lock.reset();
    EXPECT_FALSE(settings->ToggleSound());
    EXPECT_TRUE(settings->ToggleSound());
    // The 5 must be added to the 70 in the row, giving 75. Saving the model's own 0 + 5 would wipe
    // out the player's coins.
    EXPECT_TRUE(currency->IncreaseCurrency("SOFT", 5));
    Boot();
    EXPECT_EQ(Get<CurrencyStateModel>()->GetCurrencyAmount("SOFT"), 75);
    EXPECT_FALSE(Get<SettingsStateModel>()->ShowingAds());
}

TEST_F(Models, AFailedSaveIsCarriedByTheNext) {
    Boot();
    auto currency = Get<CurrencyStateModel>();
    auto lock = LockDatabase();
    EXPECT_FALSE(currency->IncreaseCurrency("SOFT", 70));
    lock.reset();
    // The 70 stayed in the model when its save failed, and this save writes the whole record, so
    // it carries both currencies.
    EXPECT_TRUE(currency->IncreaseCurrency("HARD", 1));
    Boot();
    EXPECT_EQ(Get<CurrencyStateModel>()->GetCurrencyAmount("SOFT"), 70);
}

TEST_F(Models, AMalformedStateIsKeptInAFileBeforeItIsSavedOver) {
    // The list and the outer object are never closed, so this does not parse.
    const std::string malformed = R"({"currencies":[{"key":"SOFT","value":70})";
    Boot();
    database->UpdateState("currencyState", malformed);
    EXPECT_TRUE(Get<CurrencyStateModel>()->IncreaseCurrency("SOFT", 0));

    std::vector<std::string> kept;
    for (const auto& file : std::filesystem::directory_iterator(liveFile().parent_path())) {
        if (file.path().extension() == ".unreadable") kept.push_back(*engine::ReadFile(file));
    }
    EXPECT_THAT(kept, ElementsAre(malformed));
}

TEST_F(Models, AnEventIsConcludedOnceAndItsPrizesComeBestFirst) {
    const std::vector<EventPrizeData> prizes{{.value = 10}, {.value = 50}, {.value = 20}};
    seed.Add(EventConfigData{.id = "gala", .rankPrizes = prizes, .progressionPrizes = prizes});
    Boot();
    // The seed holds 10, 50, 20, with 50 in the middle, so both lists must have been reordered to
    // pass.
    EXPECT_EQ(Get<EventConfigModel>()->GetProgressionPrizes("gala").front().value, 50);
    EXPECT_EQ(Get<EventConfigModel>()->GetRankPrizes("gala").back().value, 50);

    auto events = Get<EventStateModel>();
    std::vector<std::string> concluded;
    Get<EventConcludedSignal>()->AddListener([&](const std::string& id) { concluded.push_back(id); });
    // An event without a row counts as concluded.
    EXPECT_TRUE(events->IsConcluded("gala"));
    database->SaveSharedState("event_state", "gala", R"({"id":"gala","bucket":4})");
    Get<SyncSharedStateSignal>()->Dispatch({"event_state"});
    EXPECT_THAT(events->GetUnConcludedEvents(), ElementsAre(Field(&EventStateData::bucket, 4)));

    events->SetConcluded("gala");
    // The repeated call must not signal again; the listener hears of "gala" once.
    events->SetConcluded("gala");
    EXPECT_THAT(concluded, ElementsAre("gala"));
    EXPECT_TRUE(events->GetUnConcludedEvents().empty());

    EXPECT_TRUE(events->DeleteSharedState(*events->GetEvent("gala")));
    EXPECT_FALSE(events->GetEvent("gala"));
}

}  // namespace

}  // namespace glitzway::data
