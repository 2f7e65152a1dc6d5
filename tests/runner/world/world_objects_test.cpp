/*
 * Builds obstacles, coins, markers and arcs from their ids and checks where they end up and what a
 * pool hands back. Fixture tests mostly place things through helpers that create an object, reset
 * it as a reused one and then move it, while time passes only when a test calls Step. Several
 * tests free an object and ask for it again, since state left over from the first use shows only
 * on the second.
 */
#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/resources/resources.h"
#include "runner/events/core_event_manager.h"
#include "runner/powerups/powerup_kinds.h"
#include "runner/track/track_segment_designer.h"
#include "runner/track/track_types.h"
#include "runner/triggers/interaction_manager.h"
#include "runner/triggers/triggers.h"
#include "runner/world/absolute_marker.h"
#include "runner/world/arc.h"
#include "runner/world/obstacle.h"
#include "runner/world/pickup.h"
#include "runner/world/waypoint.h"
#include "support/engine_test.h"

namespace glitzway::runner {
namespace {

using engine::Ref;
using engine::Vec3;

// The track types are registered and the event manager is spawned in the constructor, so both
// stand before the body of a test creates its first obstacle or coin.
class WorldObjects : public tests::EngineTest {
protected:
    WorldObjects() {
        RegisterTrackTypes(engine::Types());
        Spawn<CoreEventManager>();
    }

    // The reset comes before the move, so the position given here is the one that counts.
    // Initialize is not called; a test that needs the collider and trigger laid out calls it
    // afterwards, once the obstacle stands in its place.
    static Ref<Obstacle> PlaceObstacle(std::string_view id, Vec3 position) {
        const Ref<Obstacle> obstacle = Obstacle::Create(id);
        obstacle->ResetFromPool();
        obstacle->transform().SetPosition(position);
        return obstacle;
    }

    static Ref<Pickup> PlaceCoin(Vec3 position) {
        const Ref<Pickup> coin = Pickup::Create("SoftCurrency");
        coin->ResetFromPool();
        coin->transform().SetPosition(position);
        return coin;
    }

    // Keeps the order of the arc's own list, which the tests rely on when they index a coin or
    // compare neighbours. The positions are copies, so they stay valid after the coins move or go
    // back.
    static std::vector<Vec3> Positions(const Arc& arc) {
        std::vector<Vec3> positions;
        for (const Ref<Pickup>& pickup : arc.spawnedObjects()) positions.push_back(pickup->transform().position());
        return positions;
    }
};

TEST(AbsoluteMarker, PlacesTheItemItNamesAPowerUpByItsPickupAndACoinForAnythingElse) {
    using AbsoluteMarker::SpawnItem;
    struct Case {
        SpawnItem item;
        std::string_view id;
    };
    // The last two rows cast numbers that name no item, 9 and -1, to show that the lookup falls
    // back to the coin on both sides of the range.
    for (auto [item, id] : {Case{SpawnItem::None, "SoftCurrency"},
                            {SpawnItem::HardCurrency, "HardCurrency"},
                            {SpawnItem::POW_Candy, "POW_Candy"},
                            {SpawnItem::POW_Super, "POW_Super"},
                            {static_cast<SpawnItem>(9), "SoftCurrency"},
                            {static_cast<SpawnItem>(-1), "SoftCurrency"}}) {
        EXPECT_EQ(AbsoluteMarker::GetItemId(item), id) << static_cast<int>(item);
    }
    // Walks the declared items rather than a list written here, so a new power-up item whose id
    // has no matching kind fails without a change to this test.
    for (SpawnItem item : engine::EnumValues<SpawnItem>()) {
        const std::string id = AbsoluteMarker::GetItemId(item);
        if (id.starts_with("POW_")) {
            EXPECT_TRUE(KindOfPickup(id)) << id << " is no power-up's pickup";
        }
    }
}

TEST_F(WorldObjects, APoolReusesTheLastFreedAndLogsAMissingTemplateOnce) {
    ComponentPool<engine::Transform> pool("Scenery/");
    const auto first = pool.Obtain("City/Palm");
    const auto second = pool.Obtain("City/Palm");
    EXPECT_FALSE(first->gameObject().activeSelf());
    // Hanging the second object under the first shows that freeing detaches it: otherwise it would
    // still be a child of another pooled object.
    second->SetParent(first);
    pool.Free(*first);
    pool.Free(*second);
    EXPECT_FALSE(second->parent());
    // Two objects are free here, yet the text says 1: the figure is the index of the top of the
    // stack, counted from zero.
    EXPECT_EQ(pool.ToString(), "Resource Path: Scenery/, ID Count: 1.\nIds and Count:\nCity/Palm - 1");
    // Last in, first out: the second was freed last, so it comes back first.
    EXPECT_EQ(pool.Obtain("City/Palm"), second);
    EXPECT_EQ(pool.Obtain("City/Palm"), first);

    EXPECT_FALSE(pool.Obtain("Nothing"));
    EXPECT_FALSE(pool.Obtain("Nothing"));
    EXPECT_EQ(Logged("Scenery/Nothing"), 1);
}

TEST_F(WorldObjects, ARampRisesEvenlyToItsRoofBeforeItsEnd) {
    Waypoint& ramp = PlaceObstacle("Ramp", {1, 0, 101.5f})->waypoint();
    // The rise is 0.8 over the 2.5 units from z 100 to 102.5, so half way, at 101.25, the ground
    // is at 0.4. From 102.5 on it stays at 0.8.
    for (auto [z, height] : {std::pair{100.f, 0.f}, {101.25f, 0.4f}, {102.5f, 0.8f}, {104.f, 0.8f}}) {
        // The query is off the middle, at x 0.7 and y 5; the answer lies on the ramp's own line at
        // x 1 and keeps only the z that was asked for.
        EXPECT_LT(glm::distance(ramp.GetGroundLevel({0.7f, 5, z}), Vec3(1, height, z)), 1e-3f) << z;
        EXPECT_NEAR(ramp.GetDistanceFromGroundLevel({1, 2, z}), 2 - height, 1e-3f) << z;
    }
}

TEST_F(WorldObjects, AnArcIsHalfAnEllipseWhoseCoinsGoBackUnchained) {
    const Ref<Arc> arc = Spawn<Arc>();
    arc->SpawnArc(4, 2, 1.2f, Arc::Origin::MIDDLE);
    const std::vector<Vec3> coins = Positions(*arc);
    // With fifteen coins, index 7 is the middle one, so it must stand at the full height of 2
    // while the ends lie 4 units to either side.
    ASSERT_EQ(coins.size(), 15u);
    EXPECT_FLOAT_EQ(coins.front().z, 4);
    EXPECT_FLOAT_EQ(coins[7].y, 2);
    EXPECT_FLOAT_EQ(coins.back().z, -4);

    const auto coin = arc->spawnedObjects().front().As<Currency>();
    EXPECT_TRUE(coin->isPitchChained);
    arc->FreeAll();
    // The second call must find nothing left to free. Fifteen coins went back once, so the top of
    // the pool is index 14; a coin freed twice would push it higher.
    arc->FreeAll();
    EXPECT_EQ(Pickup::Pool().PreloadObject("SoftCurrency", 1).Head(), 14);
    EXPECT_EQ(PlaceCoin({}), Ref<Pickup>(coin));
    EXPECT_FALSE(coin->isPitchChained);
}

TEST_F(WorldObjects, TheSkyLineChangesLaneThroughAHalfwayCoinAndKeepsItsEnds) {
    const Ref<Arc> arc = Spawn<Arc>();
    arc->SpawnSkyLine(Lane::RIGHT, 45, 9, 5, 10, 0, 1);
    const std::vector<Vec3> coins = Positions(*arc);
    ASSERT_EQ(coins.size(), 48u);
    EXPECT_EQ(coins.front(), Vec3(1, 9, 50));
    EXPECT_EQ(coins[10], Vec3(0.5f, 9, 40.5f));
    // Lanes lie one unit apart, so a step of at most 0.5 between neighbours proves that no change
    // of lane skips its halfway coin.
    for (std::size_t i = 1; i < coins.size(); ++i) EXPECT_LE(std::abs(coins[i].x - coins[i - 1].x), 0.5f) << i;
    EXPECT_EQ(coins[coins.size() - 10].x, coins.back().x);
}

TEST_F(WorldObjects, ACoinHopsOverTrafficAndIsStillWhenReusedInMidHop) {
    const Ref<Pickup> coin = PlaceCoin({0, 0, 9});
    PlaceObstacle("City_Taxi", {0, 0, 10});
    // Long enough for the coin, one unit from the taxi, to be well up in its hop, so that it is
    // freed in mid-air.
    Step(24);
    EXPECT_GT(coin->transform().position().y, 0.8f);

    Pickup::FreeToPool(*coin);
    // The pool must return the very same coin, or the check below would say nothing about a hop
    // left running.
    ASSERT_EQ(PlaceCoin({0, 0, 50}), coin);
    Step(5);
    EXPECT_EQ(coin->transform().position().y, 0);
}

TEST_F(WorldObjects, AReusedObstacleHasItsTriggerBackOnAndInPlace) {
    const Ref<Obstacle> taxi = PlaceObstacle("City_Taxi", {0, 0, 100});
    taxi->Initialize();
    const auto trigger = taxi->gameObject().GetComponentInChildren<ObstacleTrigger>();
    EXPECT_FLOAT_EQ(taxi->selfCollider().bounds().min().z, 108);
    EXPECT_FLOAT_EQ(trigger->transform().position().z, 84);

    // Spoils the trigger in two ways, by a shift and by switching it off. After reuse at 200 it
    // must be at 184, the same sixteen units off as 84 was from 100, with no trace of the 0.2.
    trigger->transform().Translate({0, 0, 0.2f});
    trigger->gameObject().SetActive(false);
    Obstacle::FreeToPool(*taxi);
    PlaceObstacle("City_Taxi", {0, 0, 200})->Initialize();
    EXPECT_TRUE(trigger->gameObject().activeInHierarchy());
    EXPECT_FLOAT_EQ(trigger->transform().position().z, 184);
}

TEST_F(WorldObjects, OnlyWhatTheRunnerRollsUnderIsListedOverheadAndOnlyWhileInPlay) {
    const Ref<Obstacle> gantry = PlaceObstacle("City_Gantry", {0, 0, 100});
    PlaceObstacle("City_Taxi", {0, 0, 120});
    EXPECT_EQ(Obstacle::Overheads(), std::vector{gantry});

    Obstacle::FreeToPool(*gantry);
    EXPECT_TRUE(Obstacle::Overheads().empty());
    const Ref<Obstacle> again = PlaceObstacle("City_Gantry", {0, 0, 200});
    EXPECT_EQ(Obstacle::Overheads(), std::vector{again});
    // This time the obstacle is destroyed without going through the pool, and the list must drop
    // it all the same.
    engine::Destroy(engine::Ref<engine::GameObject>(again->gameObject()));
    Step();
    EXPECT_TRUE(Obstacle::Overheads().empty());
}

TEST_F(WorldObjects, EffectsAreAnchoredOnTheBounds) {
    const auto box = Spawn<engine::BoxCollider>();
    box->SetSize({2, 4, 6});
    const auto other = Spawn<engine::BoxCollider>();
    other->SetCenter({5, 0, 0});

    using enum InteractionDescription::EffectLocator;
    // The box reaches 1, 2 and 3 units from its middle along x, y and z. ABOVE adds 0.2 to the
    // top, giving 2.2, and RELATIVE stops at the face towards the other collider, at x 1.
    const std::pair<InteractionDescription::EffectLocator, Vec3> anchors[] = {
        {RELATIVE, {1, 0, 0}}, {ABOVE, {0, 2.2f, 0}}, {BACK, {0, 0, 3}}, {LEFT, {-1, 0, 0}}, {BOTTOM, {0, -2, 0}}};
    for (const auto& [locator, point] : anchors) {
        EXPECT_EQ(InteractionManager::GetEffectPosition(*box, other, locator), point) << engine::EnumName(locator);
    }
    // With no other collider there is no direction to take, so the effect falls back to the middle
    // of the box.
    EXPECT_EQ(InteractionManager::GetEffectPosition(*box, nullptr, RELATIVE), Vec3());
}

TEST_F(WorldObjects, TheDesignerSnapsToItsGridAndDeletesTheTopmost) {
    TrackSegmentDesigner designer;
    designer.maxZ = 10;
    // Both coordinates move up to the grid, -0.9 to -0.5 and 0.1 to 0.5, and the height is
    // dropped. The next point lies outside the track and is held at x 1 and at maxZ.
    EXPECT_EQ(designer.BrushPosition({-0.9f, 3, 0.1f}), Vec3(-0.5f, 0, 0.5f));
    EXPECT_EQ(designer.BrushPosition({4, 0, 40}), Vec3(1, 0, 10));

    const Ref<Obstacle> bus = PlaceObstacle("City_Bus", {0, 0, 5});
    const Ref<Pickup> coin = PlaceCoin({0, 1.6f, 5});
    EXPECT_TRUE(TrackSegmentDesigner::DeleteAt({0, 0, 5}));
    Step();
    // Both stand at the same x and z, so height decides: the coin at 1.6 goes and the bus under it
    // stays. The reference to the coin turns false once the object is gone.
    EXPECT_TRUE(bus && !coin);
}

}  // namespace
}  // namespace glitzway::runner
