/*
 * Earns fame points for a player and checks what the level-up service reports, pays, logs and
 * marks as seen. One call gathers the levels gained since prevFameLevel, grants their gifts and
 * sends a single report through the signal before it returns. The fixture turns a wanted level
 * into points, collects the reports and counts log lines. The later tests make a gift fail in two
 * ways: a refusal by the store still uses up the level, while a failed save leaves it for the next
 * call.
 */
#include "screens/fame/fame_level_up_service.h"

#include <gmock/gmock.h>

#include "data/catalog/item_config_model.h"
#include "data/database/connection.h"
#include "data/database/i_game_db.h"
#include "data/database/schema.h"
#include "data/economy/currency_state_model.h"
#include "runner/progress/player_state_model.h"
#include "support/fetch.h"
#include "support/game_test.h"

namespace glitzway::screens {
namespace {

using testing::ElementsAre;
using testing::Field;
using tests::Fetch;

class FameLevelUpServiceTest : public tests::GameTest {
protected:
    FameLevelUpServiceTest() {
        options.engine.development = true;
        // Short of the map, whose shop gives every player a balance of coins.
        Play("wait-scene MainMenu");
    }

    /// Earns just enough fame to reach that level, from level 1.
    void ReachLevel(int level) {
        // Entry n is what it takes to get from level n to n + 1, so the sum runs from entry 1 to
        // entry level - 1. For level 3 that is thresholds[1] + thresholds[2]. A quarter of
        // thresholds[3] is added on top, which is why the bar is expected to end at 0.25. The list
        // must have an entry for the level asked for.
        const std::vector<int>& thresholds = Fetch<runner::MapConfigModel>()->fameLevels();
        int points = 0;
        for (int from = 1; from < level; ++from) points += thresholds[from];
        Fetch<runner::PlayerStateModel>()->IncreaseFamePoints(points + thresholds[level] / 4);
    }

    /// What the service reports, which must come before it returns.
    std::vector<FameGain> LevelUp() {
        // The listener writes into this local vector, so it has to be removed before the method
        // returns. A report sent later than the call would be missing from the result.
        std::vector<FameGain> reports;
        auto signal = Fetch<FameLeveledUpSignal>();
        const auto listener = signal->AddListener([&](const FameGain& gain) { reports.push_back(gain); });
        Fetch<FameLevelUpService>()->LevelUp();
        signal->RemoveListener(listener);
        return reports;
    }

    int Logged(std::string_view text) const {
        const std::string log = Log();
        int count = 0;
        // Looks again from one character after each hit, until the text is not found any more.
        for (auto at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++count;
        return count;
    }

    static int Balance(std::string_view key) { return Fetch<data::CurrencyStateModel>()->GetCurrencyAmount(key); }
};

TEST_F(FameLevelUpServiceTest, EachLevelIsReportedAndPaidOnceByTheCallThatFindsIt) {
    Fetch<data::CurrencyStateModel>()->IncreaseCurrency("SOFT", 0);
    ReachLevel(5);
    const std::vector<FameGain> reports = LevelUp();
    // Four levels in one go make one report, not four. Level 1 is where the player began, so the
    // list starts at 2.
    ASSERT_EQ(reports.size(), 1);
    const FameGain& gain = reports.front();
    EXPECT_THAT(gain.levelsGained, ElementsAre(2, 3, 4, 5));
    // Five gifts for four levels, in level order: level 5 gives an Edgar besides its coins.
    EXPECT_THAT(
        gain.rewards,
        ElementsAre(Field(&data::ItemConfigData::id, "fame.2.coins"), Field(&data::ItemConfigData::id, "fame.3.coins"),
                    Field(&data::ItemConfigData::id, "fame.4.coins"), Field(&data::ItemConfigData::id, "fame.5.coins"),
                    Field(&data::ItemConfigData::id, "fame.5.edgars")));
    EXPECT_EQ(gain.startXpValue, 0);
    EXPECT_FLOAT_EQ(gain.endXPValue, 0.25f);
    // Paid before any screen has shown it, so that a game closed on the result keeps it.
    int coins = 0;
    // Adds up the soft gifts and leaves the Edgar out. The sum is compared with the whole balance,
    // which works because the player stands short of the map and holds no coins beforehand.
    for (const data::ItemConfigData& item : gain.rewards) coins += item.itemTypeKey == "SOFT" ? item.quantity : 0;
    EXPECT_EQ(Balance("SOFT"), coins);
    EXPECT_EQ(Balance("HARD"), 1);
    // One line for each level gained, not for each gift. The same count after the second call
    // shows that nothing was logged again.
    EXPECT_EQ(Logged("Stand-in analytics: fameLevelUp {"), 4);
    EXPECT_EQ(Fetch<runner::PlayerStateModel>()->prevFameLevel(), 5) << "seen";

    // With prevFameLevel already at 5 nothing is left to grant, yet a report still arrives, with
    // empty lists, so listeners can rely on one for each call.
    const std::vector<FameGain> again = LevelUp();
    ASSERT_EQ(again.size(), 1) << "also when no level was gained";
    EXPECT_TRUE(again.front().levelsGained.empty());
    EXPECT_TRUE(again.front().rewards.empty());
    EXPECT_EQ(Balance("SOFT"), coins);
    EXPECT_EQ(Logged("Stand-in analytics: fameLevelUp {"), 4);
}

TEST_F(FameLevelUpServiceTest, AGiftThatTheStoreRefusesIsStillListedAndItsLevelSeen) {
    // A player who has never held a coin cannot pay even a price of nothing. A new game starts with both balances,
    // but an installed one keeps the rows that it had.
    Fetch<data::IGameDB>()->UpdateState("currencyState", R"({"currencies":[]})");
    // The row was changed directly in the database, so the signal has to announce it before the
    // service pays into the currency state.
    Fetch<data::SyncStatesSignal>()->Dispatch({"currencyState"});
    ReachLevel(2);
    const std::vector<FameGain> reports = LevelUp();
    ASSERT_EQ(reports.size(), 1);
    EXPECT_THAT(reports.front().levelsGained, ElementsAre(2));
    EXPECT_THAT(reports.front().rewards, ElementsAre(Field(&data::ItemConfigData::id, "fame.2.coins")));
    // The gift is listed in the report although no coin arrived, and the next call does not offer
    // the level again.
    EXPECT_EQ(Balance("SOFT"), 0);
    EXPECT_TRUE(LevelUp().front().levelsGained.empty());
}

TEST_F(FameLevelUpServiceTest, ALevelWhoseGiftCannotBeSavedStaysUnseenForTheNextResult) {
    ReachLevel(3);
    const int before = Balance("SOFT");
    auto coins = [](int level) {
        return Fetch<data::ItemConfigModel>()->GetItem(fmt::format("fame.{}.coins", level))->quantity;
    };
    // SQLite itself refuses the second gift's coins.
    const std::filesystem::path file = dataFolder.path() / data::schema::kDatabaseFile;
    // The limit is the balance after the first gift. If the player had 0 and the gifts were 100
    // and 150, the limit would be 100: the update to 100 passes and the one to 250 is aborted. The
    // condition reads the first currency in the stored list, so it relies on the coins standing
    // there. The connection is a temporary and closes at the end of the statement, before the
    // service writes.
    data::Connection(file, data::Connection::Access::Write)
        .Execute(fmt::format("CREATE TRIGGER refuse BEFORE UPDATE ON state WHEN NEW.state_id = 'currencyState' AND "
                             "json_extract(NEW.state_data, '$.currencies[0].value') > {} "
                             "BEGIN SELECT RAISE(ABORT, 'refused'); END",
                             before + coins(2)));
    const std::vector<FameGain> reports = LevelUp();
    ASSERT_EQ(reports.size(), 1);
    EXPECT_THAT(reports.front().levelsGained, ElementsAre(2)) << "the level saved whole, and not the one after";
    // The seen level moves with each level saved, not once at the end, so the failure at 3 leaves
    // it at 2.
    EXPECT_EQ(Fetch<runner::PlayerStateModel>()->prevFameLevel(), 2);

    data::Connection(file, data::Connection::Access::Write).Execute("DROP TRIGGER refuse");
    // With the trigger gone, the next call picks up level 3 alone. The balance then holds each
    // gift once, so neither was lost or paid twice.
    EXPECT_THAT(LevelUp().front().levelsGained, ElementsAre(3));
    EXPECT_EQ(Balance("SOFT"), before + coins(2) + coins(3));
    EXPECT_EQ(Logged("Stand-in analytics: fameLevelUp {"), 2) << "each level once";
}

}  // namespace
}  // namespace glitzway::screens
