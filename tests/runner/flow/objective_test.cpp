/*
 * Feeds gameplay events to one Objective and compares what it reports, kept as an ordered list of
 * strings, with the expected list. The fixture listens for stars and progress on the game bus
 * while the tests drive the objective through the core bus, so both managers are spawned before
 * anything subscribes. Ask sets the three amounts and has to come before the first event of a
 * test. The last test needs no bus: it checks the sentence built from a description alone.
 */
#include "runner/objective/objective.h"

#include "runner/events/core_event_manager.h"
#include "runner/events/game_event_manager.h"
#include "runner/world/pickup.h"
#include "support/engine_test.h"

namespace glitzway::runner {
namespace {

using enum ObjectiveDescription::Type;

class ObjectiveTest : public tests::EngineTest {
protected:
    ObjectiveTest() {
        Spawn<CoreEventManager>();
        Spawn<GameEventManager>();
        GameEventManager::Events->objectiveStarReached +=
            {&objective, [this](int star) { heard.push_back(fmt::format("star {}", star)); }};
        GameEventManager::Events->objectiveProgressed +=
            {&objective, [this](int star, float share, const std::string& label) {
                 heard.push_back(fmt::format("{}: {} {}", star, share, label));
             }};
        objective.SubscribeToEvents();
    }

    void Ask(ObjectiveDescription::Type type, std::array<int, 3> amounts, PowerupType powerup = PowerupType::NONE) {
        ObjectiveDescription description;
        description.type = type;
        description.powerupType = powerup;
        // std::tuple_cat turns the array into a tuple, which the references gathered by std::tie
        // can take in one assignment.
        std::tie(description.oneStarAmount, description.twoStarAmount, description.threeStarAmount) =
            std::tuple_cat(amounts);
        objective.SetDescription(description);
    }

    Objective objective;
    std::vector<std::string> heard;
};

TEST_F(ObjectiveTest, AwardsOneStarAnEventAndStopsAtTheThird) {
    Ask(RUN, {10, 20, 40});
    CoreEventManager::Events->runStart();
    CoreEventManager::Events->runDuration(99);
    // The running totals are 25, 30 and 130. 25 already passes 20, yet it brings star 1 alone,
    // with a share of (25 - 10) / (20 - 10) = 1.5; star 2 waits for the next event. The last bar
    // is capped at 40 / 40, and the fourth distance reports nothing.
    for (float distance : {25.f, 5.f, 100.f, 100.f}) CoreEventManager::Events->distanceRan(distance);

    const std::vector<std::string> expected{"1: 0 0 / 10",    "star 1",       "2: 1.5 25 / 20", "star 2",
                                            "3: 0.5 30 / 40", "3: 1 40 / 40", "star 3"};
    EXPECT_EQ(heard, expected);
}

TEST_F(ObjectiveTest, EqualAmountsGiveAFullBar) {
    Ask(CHASED, {1, 1, 3});
    // The second segment runs from 1 to 1, so its share would be 0 / 0; it has to be reported as
    // 1.
    CoreEventManager::Events->chaseStart();
    EXPECT_EQ(heard.back(), "2: 1 1 / 1");
}

TEST_F(ObjectiveTest, CountsCoinsOnlyWhileTheNamedPowerupLasts) {
    Ask(COLLECT_COINS_USING_POWERUP, {10, 20, 30}, PowerupType::MAGNET);
    CoreEventManager& bus = *CoreEventManager::Events;
    Currency coin;
    bus.powerupCollected(PowerupType::SHOES);
    bus.softCurrencyCollected(coin, 1);
    bus.powerupCollected(PowerupType::MAGNET);
    bus.powerupCollected(PowerupType::MAGNET);
    // The end of another power-up leaves the count running, while a single expiry of the magnet
    // stops it although it was collected twice. Just the 2 coins in between count: 10 - 2 = 8.
    bus.powerupExpired(PowerupType::SHOES);
    bus.softCurrencyCollected(coin, 2);
    bus.powerupExpired(PowerupType::MAGNET);
    bus.softCurrencyCollected(coin, 4);
    EXPECT_EQ(objective.GetSegmentLeftMessage(), "8 coins");
}

TEST(ObjectiveSentence, CountsAPickUpOnceThenInTimesAndGroupsItsAmount) {
    struct Case {
        std::string_view description;
        PowerupType powerup;
        int amount;
        std::string_view sentence;
    };
    const Case cases[] = {
        {"Grab the %p %n times", PowerupType::SUPER_COSTUME, 1, "Grab the Super costume once"},
        {"Grab the %p %n times", PowerupType::FAME_BOOST, 2, "Grab the Fame boost 2 times"},
        {"Collect %n coins with the %p", PowerupType::MAGNET, 1500, "Collect 1,500 coins with the Magnet"},
        {"Run %n meters", PowerupType::NONE, 400, "Run 400 meters"},
    };
    for (const auto& [description, powerup, amount, sentence] : cases) {
        const ObjectiveDescription objective{.powerupType = powerup, .description = std::string(description)};
        EXPECT_EQ(objective.Sentence(amount), sentence) << amount;
    }
}

}  // namespace
}  // namespace glitzway::runner
