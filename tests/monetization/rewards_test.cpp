/*
 * Tests how rewards are chosen, delayed, multiplied and paid, down to the drawing by weight and
 * the opening of mystery boxes. A test seeds a kind of reward with its prizes, calls Start to boot
 * on that data, moves the clock with Pass and claims. Prize n pays n + 1 coins, so the amount paid
 * tells which prize was chosen. The seed has to be complete before Start, and both the clock and
 * the saved state go on through later starts.
 */
#include <gmock/gmock.h>

#include "data/catalog/item_config_model.h"
#include "data/clock/server_time.h"
#include "data/economy/currency_state_model.h"
#include "data/economy/inventory_state_model.h"
#include "monetization/rewards/mystery_box.h"
#include "monetization/rewards/reward_service.h"
#include "support/database_test.h"

namespace glitzway::monetization {
namespace {

using data::DelayType;
using data::GameElementData;
using engine::DateTime;
using engine::TimeSpan;

const std::string kKind = "kind";

class Rewards : public tests::DatabaseTest {
protected:
    /// Prize n pays n + 1 coins. They are seeded in reverse, since only the index may decide their order.
    void AddKind(RewardConfigData kind, const std::vector<float>& weights) {
        kind.id = kKind;
        seed.Add(kind);
        for (int index = static_cast<int>(weights.size()) - 1; index >= 0; --index) {
            seed.Add(RewardItemConfigData{.id = fmt::format("prize{}", index),
                                          .weight = weights[index],
                                          .rewards = {GameElementData::CreateCurrency("SOFT", index + 1)},
                                          .rewardConfigId = kKind,
                                          .index = index});
        }
    }

    // Boots on the seeded rows and sends the current test time to the server clock. It can be
    // called repeatedly: `now` is not reset, so a second call acts as a restart at the same
    // moment.
    void Start() {
        Boot();
        Get<RewardConfigModel>();
        Get<RewardItemConfigModel>();
        Get<RewardStateModel>();
        service = Get<RewardService>();
        Pass(0);
    }

    void Pass(double hours) {
        now += TimeSpan::FromHours(hours);
        Get<data::ServerTime>()->Set(data::ServerTime::ToServerString(now));
    }

    /// The coins that the claim paid.
    int Collect() {
        const int before = Coins();
        const data::GameElements answer = service->CollectReward(kKind);
        // The service's answer and the change in balance have to agree, and an empty answer must
        // leave the coins alone.
        EXPECT_EQ(Coins() - before, answer.empty() ? 0 : answer.front().value);
        return Coins() - before;
    }

    int Coins() { return Get<data::CurrencyStateModel>()->GetCurrencyAmount("SOFT"); }

    // One step of a timetable: the hours since the visit before and the coins expected then, where
    // 0 means that the claim is refused.
    struct Visit {
        double hoursLater;
        int coins;
    };

    void ExpectVisits(std::initializer_list<Visit> visits) {
        for (auto [hoursLater, coins] : visits) {
            // Starts again before each visit, so the progress and the time of the last claim have
            // to come from saved data and not from memory.
            Start();
            Pass(hoursLater);
            EXPECT_EQ(Collect(), coins) << now.ToIso();
        }
    }

    DateTime now{2030, 3, 12, 15};
    engine::Injected<RewardService> service;
};

TEST_F(Rewards, ASequenceWaitsForEachPrizesOwnDelayAcrossRestartsAndWraps) {
    AddKind({.rewardType = RewardType::NonConsecutive, .delayType = DelayType::Hours, .delays = {1, 5}}, {1, 1, 1});
    // The delay at a prize's index is the wait before that prize. The first claim is free, then
    // prize 1 needs 5 hours: refused at 4.9, paid at 5. After prize 2 the sequence wraps to prize
    // 0, whose wait is 1 hour, so it is refused after half an hour and paid after the next half. A
    // clock set back by 100 hours pays nothing.
    ExpectVisits({{0, 1}, {0, 0}, {4.9, 0}, {0.1, 2}, {500, 3}, {0.5, 0}, {0.5, 1}, {1, 0}, {4, 2}, {-100, 0}});
}

TEST_F(Rewards, AStreakNeedsAWholeDayAndStartsOverAfterAMissedOne) {
    AddKind({.rewardType = RewardType::Consecutive, .delayType = DelayType::Days, .delays = {1}}, {1, 1, 1, 1});
    // Two rules meet here. A claim needs 24 hours since the last one, so 23 is refused and one
    // more hour pays. A streak breaks when a calendar day is skipped: from 15:00 on the 13th, 30
    // hours lead to 21:00 on the 14th and go on to prize 2, but 28 more lead to 01:00 on the 16th,
    // past the whole 15th, and start over.
    ExpectVisits({{0, 1}, {23, 0}, {1, 2}, {30, 3}, {28, 1}, {24, 2}});
}

TEST_F(Rewards, ACalendarMovesOnWhileThePlayerIsAwayAndStartsOverPastItsEnd) {
    AddKind({.rewardType = RewardType::Advent, .delayType = DelayType::Days, .delays = {1}}, {1, 1, 1, 1, 1});
    // After 72 hours away, the prize of 3 coins is passed over and the one of 4 is paid. Another
    // 96 hours run past the fifth and last prize, so the calendar begins again with 1 coin.
    ExpectVisits({{0, 1}, {24, 2}, {72, 4}, {96, 1}});
}

TEST_F(Rewards, ARandomGiftIsHeldBackByItsDelayAndItsRestrictionsUnlessImmediate) {
    AddKind({.rewardType = RewardType::Random,
             .delayType = DelayType::Minutes,
             .delays = {30},
             .restrictions = {GameElementData::CreateCurrency("SOFT", 1)}},
            {1});
    Start();
    // The player has no coins yet, while the restriction asks for one. The immediate claim below
    // ignores that and pays the coin that meets the restriction from then on.
    EXPECT_TRUE(service->CollectRandomReward(kKind).empty());
    EXPECT_EQ(service->CollectImmediateRandomReward(kKind).size(), 1u);
    // Each round is refused after 15 minutes and paid after 30. The first round counts from the
    // immediate gift, the second from the random gift before it.
    for (int gift = 0; gift < 2; ++gift) {
        Pass(0.25);
        EXPECT_TRUE(service->CollectRandomReward(kKind).empty());
        Pass(0.25);
        // A subset larger than the number of prizes is allowed and draws from those there are.
        EXPECT_EQ(service->CollectRandomReward(kKind, /*subsetSize=*/9).rewardItemId, "prize0");
    }
    EXPECT_EQ(Coins(), 3);
    EXPECT_TRUE(service->CollectReward("unknown").empty());
}

TEST_F(Rewards, FactorsStackOnlyWhenAllowedRoundHalvesToEvenAndAVideoCountsOnce) {
    struct Case {
        std::string id;
        float rvFactor;
        bool doubleFactor;
        bool allowed;
        int withVideo;
        int afterwards;
    };
    // The base is 5 coins and the social factor 1.5. "both" stacks the factors, 5 x 2 x 1.5 = 15,
    // while "video" uses the video's alone for 10. "half" gives 2.5, which rounds to 2, and the
    // social factor alone gives 7.5, which rounds to 8; both go to the even neighbour. "none"
    // allows neither factor and stays at 5.
    const Case cases[] = {{"video", 2, false, true, 10, 8},
                          {"both", 2, true, true, 15, 8},
                          {"half", 0.5f, false, true, 2, 8},
                          {"none", 2, true, false, 5, 5}};
    for (const Case& c : cases) {
        seed.Add(
            RewardConfigData{.id = c.id, .socialFactor = 1.5f, .rvFactor = c.rvFactor, .doubleFactor = c.doubleFactor});
        seed.Add(RewardItemConfigData{.id = c.id,
                                      .rewards = {GameElementData::CreateCurrency("SOFT", 5)},
                                      .allowSocialFactor = c.allowed,
                                      .allowRVFactor = c.allowed,
                                      .rewardConfigId = c.id});
    }
    Start();
    service->ActivateSocialFactor();
    for (const Case& c : cases) {
        service->ActivateRVFactor(c.id);
        EXPECT_EQ(service->ClaimItemConfigId(c.id).front().value, c.withVideo) << c.id;
        // The first claim used up the video's factor, but the social factor stays active for this
        // claim and for the cases after it.
        EXPECT_EQ(service->ClaimItemConfigId(c.id).front().value, c.afterwards) << c.id;
    }
}

TEST(DrawByWeight, GivesEachPrizeItsShareAndNeverFallsOffTheEnd) {
    // Numbers the prizes in the order of their weights and returns the index drawn, or -1 when
    // nothing is drawn.
    const auto draw = [](const std::vector<float>& weights, float roll) {
        RewardItems prizes;
        for (float weight : weights) prizes.push_back({.weight = weight, .index = static_cast<int>(prizes.size())});
        const auto drawn = DrawByWeight(prizes, roll);
        return drawn ? drawn->index : -1;
    };
    // The weights add up to 4, so a roll of 0.25 lands on 1, the upper edge of the first prize,
    // which still belongs to it. 0.26 lands on 1.04 and goes to the second.
    EXPECT_EQ(draw({1, 3}, 0.25f), 0);
    EXPECT_EQ(draw({1, 3}, 0.26f), 1);
    // A prize without weight is not drawn, even by the lowest roll, and if no prize has weight
    // there is no result.
    EXPECT_EQ(draw({0, 3}, 0), 1);
    EXPECT_EQ(draw({0, 0}, 0.5f), -1);
    // The highest roll must give the last prize that has weight, not the weightless one behind it
    // and not nothing, whatever rounding does to the sums. Many lengths are tried because the
    // rounding differs with the number of prizes.
    for (int count = 1; count < 50; ++count) {
        std::vector<float> weights(count, 1);
        weights.push_back(0);
        EXPECT_EQ(draw(weights, 1), count - 1);
    }
}

TEST_F(Rewards, ABoxPaysByWeightUsesUpOneBoxAndAnythingElseIsRefused) {
    AddKind({.rewardType = RewardType::MysteryBox}, {1, 1, 2});
    const data::ItemConfigData box{.id = "box", .itemType = data::ItemType::Reward, .itemTypeKey = kKind};
    seed.Add(box);
    Start();
    commands().Bind<OpenMysteryBoxSignal>().To<CollectMysteryBoxCommand>();
    std::map<std::string, int> drawn;
    int announced = 0;
    Get<MysteryBoxOpenedSignal>()->AddListener([&](const data::MysteryBoxData& content) {
        ++drawn[content.rewardItemId];
        announced += content.rewards.front().value;
    });
    auto inventory = Get<data::InventoryStateModel>();
    auto open = Get<OpenMysteryBoxSignal>();
    inventory->IncreaseQuantity("box", 2);

    // Neither an item of another type nor one with an unknown kind may be opened, and neither
    // announces a prize.
    open->Dispatch({.id = "box", .itemType = data::ItemType::Currency, .itemTypeKey = kKind});
    open->Dispatch({.id = "box", .itemType = data::ItemType::Reward, .itemTypeKey = "unknown"});
    EXPECT_TRUE(drawn.empty());
    open->Dispatch(box);
    EXPECT_EQ(inventory->GetQuantity("box"), 1);

    // With the one above this makes 120 openings. Weights of 1, 1 and 2 give prize2 half of them,
    // about 60, and prize0 a quarter, about 30, with 15 either way left for chance. Just two boxes
    // were in the inventory, so its count also has to stop at 0 and not fall below.
    for (int opened = 1; opened < 120; ++opened) open->Dispatch(box);
    EXPECT_NEAR(drawn["prize2"], 60, 15);
    EXPECT_NEAR(drawn["prize0"], 30, 15);
    EXPECT_EQ(Coins(), announced);
    EXPECT_EQ(inventory->GetQuantity("box"), 0);
}

}  // namespace
}  // namespace glitzway::monetization
