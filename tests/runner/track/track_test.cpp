/*
 * Plays whole levels on the real track and checks the chain of segments, the obstacles and pickups
 * on it, the light of its zones, and restarts, revives and the tutorial. Each test adjusts the
 * level row and sometimes the segment rows, and Load then writes the level to the database,
 * reloads the models and starts the run, so changes made after that have no effect until they are
 * stored and reloaded. From there the tests run, skip segments or raise events, and compare the
 * track's own records with the objects found in the scene.
 */
#include "runner/track/track.h"

#include <set>

#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/resources/resources.h"
#include "engine/types/json.h"
#include "presentation/loading/level_loader.h"
#include "runner/camera/camera_controller.h"
#include "runner/events/core_event_manager.h"
#include "runner/events/game_event_manager.h"
#include "runner/player/player_controller.h"
#include "runner/powerups/powerup.h"
#include "runner/powerups/powerup_manager.h"
#include "runner/runtime/game_runtime.h"
#include "runner/track/segment_builder.h"
#include "runner/triggers/triggers.h"
#include "runner/world/obstacle.h"
#include "support/fetch.h"
#include "support/game_test.h"

namespace glitzway::runner {
namespace {

using tests::Fetch;

/// Plays the game's own segments in a level whose row each test adjusts.
class OnTheTrack : public tests::GameTest {
protected:
    // Waits for the map before touching the models, then strips the level of its groups and zones
    // so that each test starts from the same plain street and adds what it needs.
    OnTheTrack() {
        Play("wait-scene Map\nstep 60");
        level = Fetch<LevelConfigModel>()->GetConfig("6");
        // The pace of a late level, whatever the campaign makes of the sixth.
        level.speedRange = {8, 12};
        level.segmentGroups.clear();
        level.availableZones.clear();
        level.startingZone = TrackSegmentZone::STREET;
        level.initialPowerupCooldown = 1000;
        SetDistance(5000);
    }

    // Takes the objective afresh from level 1 and changes its three-star amount, so a later call
    // fully replaces the distance set by an earlier one.
    void SetDistance(int distance) {
        level.objective = Fetch<LevelConfigModel>()->GetConfig("1").objective;
        level.objective.threeStarAmount = distance;
    }

    void UseInOrder(std::vector<std::string> names) {
        level.segmentGroups = {
            {.segmentOrderingType = SegmentGroup::SegmentOrderingType::EXACT_ORDER_FROM_GROUP, .segmentNames = names}};
    }

    // Writes to the database alone. The models go on serving their old rows until they are loaded
    // again.
    template <class Row>
    static void Store(const Row& row) {
        Fetch<data::IGameDB>()->SaveConfig(Row::GetTableName(), row.id, engine::ToJsonText(row));
    }

    // The order matters: the row is stored before the models read it, and the match is started
    // before the level is loaded. Segment rows are read again as well, which is how rows stored by
    // a test itself take effect.
    void Load() {
        Store(level);
        Fetch<LevelConfigModel>()->Load();
        Fetch<TrackSegmentConfigModel>()->Load();
        Fetch<data::MatchStateModel>()->StartMatchInLevel(level.id);
        presentation::LevelLoader::LoadLevel();
        driver().WaitUntil([] { return PlayerController::player && player().playerHasState(PlayerState::RUN); },
                           "the run");
    }

    static PlayerController& player() { return *PlayerController::player; }
    static float z() { return player().transform().position().z; }
    void RunTo(float target) {
        driver().WaitUntil([=] { return z() > target; }, "the runner to get there");
    }

    /// Puts the runner just past the end of the current segment, where nothing stands, for one step.
    void SkipSegment() {
        // Needs a current segment, so it can't be called once the chain has run out.
        player().transform().SetPosition({0, 0, Track::instance->currentSegmentData()->end() + 0.01f});
        driver().Step(1);
    }

    static void ExpectUnbrokenChain(std::size_t length) {
        const auto& chain = Track::instance->segments();
        ASSERT_EQ(chain.size(), length);
        // Each segment must start exactly where the one before it ends, with no tolerance, so
        // rounding must not open a gap.
        float start = chain.front().rootObject->position().z;
        for (const TrackSegmentRuntimeData& segment : chain) {
            EXPECT_EQ(segment.rootObject->position().z, start);
            start = segment.end();
        }
    }

    // Counts what is in the scene, while the next method counts what the chain has on record. A
    // surplus here is obstacles of dropped segments still on their way back to the pools.
    static std::size_t CountActiveObstacles() { return engine::FindObjectsOfType<Obstacle>().size(); }
    static std::size_t CountPlacedObstacles() {
        std::size_t placed = 0;
        for (const TrackSegmentRuntimeData& segment : Track::instance->segments()) placed += segment.obstacles.size();
        return placed;
    }

    LevelConfigData level;
};

// The parameter is used as both ends of the speed range, so the speed stays the same for the whole
// run.
class AtSpeed : public OnTheTrack, public testing::WithParamInterface<int> {};

TEST_F(OnTheTrack, EverySegmentCanBeRunAtTopSpeedBySwipesAlone) {
    const float speed = 12;
    std::vector<std::string> names{"City_StartStraight"};
    int tiles = 0;
    for (const TrackSegmentConfigData& row : Fetch<TrackSegmentConfigModel>()->GetAllTrackSegmentConfigs()) {
        const TrackSegmentDescription& about = row.generalParameters;
        // Both limits are inclusive, so a segment whose top speed is exactly 12 is run as well.
        if (about.zone == TrackSegmentZone::TUTORIAL || speed < about.minDifficulty || speed > about.maxDifficulty)
            continue;
        names.push_back(row.id);
        tiles += about.length;
    }
    UseInOrder(names);
    // A tile is 3 long. With 100 tiles collected, the run is set to (100 + 12) * 3 = 336.
    SetDistance((tiles + 12) * 3);
    level.speedRange = {speed, speed};
    Load();

    int stumbles = 0;
    CoreEventManager::Events->playerStagger += {&player(), [&stumbles](engine::Ref<Obstacle>) { ++stumbles; }};
    // Three stars mean that the whole distance was covered. If the runner dies, the name of the
    // segment is the quickest way to the cause.
    EXPECT_EQ(Play("autoplay"), "stars: 3\n") << "died on " << Track::instance->deathSegmentName();
    EXPECT_EQ(stumbles, 0);
}

TEST_F(OnTheTrack, EveryObstacleIsOnTheRoadLongBeforeTheRunnerMeetsIt) {
    const float speed = 12;
    level.speedRange = {speed, speed};
    Load();
    std::set<const Obstacle*> onTheRoad;
    float nearest = 1000;
    std::string where;
    const auto look = [&] {
        std::set<const Obstacle*> now;
        for (const engine::Ref<Obstacle>& obstacle : engine::FindObjectsOfType<Obstacle>()) {
            now.insert(obstacle.get());
            const float ahead = obstacle->selfCollider().bounds().min().z - z();
            // An obstacle counts when it is new since the last step and in front of the runner. On
            // the first look everything is new, so the opening of the road is held to the same
            // distance.
            if (onTheRoad.contains(obstacle.get()) || ahead < 0 || ahead >= nearest) continue;
            nearest = ahead;
            where = obstacle->gameObject().name();
        }
        onTheRoad = std::move(now);
        return player().playerHasState(PlayerState::DEAD) || z() > 600;
    };
    while (z() < 600) {
        driver().WaitUntil(look, "a death or the end of the road");
        if (!player().playerHasState(PlayerState::DEAD)) break;
        driver().Step(120);
        GameEventManager::Events->playerRevive(player());
        // A revive may change what stands on the road. Taking the scene as it is one step later as
        // known keeps those obstacles from being measured as late arrivals.
        onTheRoad.clear();
        driver().Step(1);
        for (const engine::Ref<Obstacle>& obstacle : engine::FindObjectsOfType<Obstacle>())
            onTheRoad.insert(obstacle.get());
    }
    // Twice the speed is the distance covered in two seconds, here 24.
    EXPECT_GE(nearest, 2 * speed) << where;
}

INSTANTIATE_TEST_SUITE_P(OnTheTrack, AtSpeed, testing::Values(6, 12));

TEST_P(AtSpeed, RampsAndBouncersPutTheRunnerOnTheRoofs) {
    struct Route {
        std::string segment;
        std::string_view swipe;
        /// Where the runner should be on the roof, and its height.
        float along, roof;
    };
    const Route routes[] = {{"City_RedCarpet", "", 19, 0.8f},
                            {"City_Manhole", "", 21, 1.6f},
                            {"City_TopDeck", "swipe left", 21, 1.6f},
                            {"City_Updraught", "swipe right", 28, 1.6f},
                            {"Promenade_Parking", "", 19, 0.8f},
                            {"Promenade_Trampoline", "", 21, 1.6f},
                            {"Promenade_TopDeck", "swipe left", 21, 1.6f},
                            {"Promenade_SeaBreeze", "swipe left", 28, 1.6f},
                            {"MonsterCity_TankTops", "", 19, 0.8f},
                            {"MonsterCity_Geyser", "", 21, 1.6f},
                            {"MonsterCity_Rooftops", "swipe left", 21, 1.6f},
                            {"MonsterCity_Updraft", "swipe left", 28, 1.6f},
                            {"Studios_RoadCases", "", 19, 0.8f},
                            {"Studios_StuntMat", "", 21, 1.6f},
                            {"Studios_TrailerPark", "swipe left", 21, 1.6f},
                            {"Studios_StormScene", "swipe left", 28, 1.6f}};
    level.speedRange = {static_cast<float>(GetParam()), static_cast<float>(GetParam())};
    UseInOrder({"City_Payday"});
    Load();
    CoreEventManager::Events->playerStagger +=
        {&player(), [](engine::Ref<Obstacle>) { FAIL() << "stumbled at " << z(); }};
    // Each route goes through a restart instead of a full load, so the row is stored and the model
    // reloaded by hand before the event.
    for (const auto& [segment, swipe, along, roof] : routes) {
        UseInOrder({"City_Payday", segment, "City_Payday"});
        Store(level);
        Fetch<LevelConfigModel>()->Load();
        CoreEventManager::Events->levelRestart();
        // Lets the restart put the runner back at the beginning. Right after the previous route it
        // is still far down the road, and the wait for 10 would be over at once.
        driver().Step(5);
        RunTo(10);
        Play(swipe);
        // The opening segment starts at -1 and has 12 tiles of 3, so the one under test begins at
        // 35. For City_RedCarpet the height is read at 35 + 19 = 54.
        RunTo(35 + along);
        EXPECT_NEAR(player().transform().position().y, roof, 0.01f) << segment;
    }
}

TEST_F(OnTheTrack, TheCameraTakesTheLightOfEachZoneThatTheRunnerEnters) {
    Load();
    const engine::Camera& camera = *CameraController::Controller->gameCamera;
    const auto light = [](std::string_view name) { return engine::Resources::Load<engine::Lighting>(name); };
    EXPECT_EQ(camera.lighting, light("Lighting/City"));

    auto promenade = std::make_shared<ScenerySetConfigData>();
    promenade->zone = TrackSegmentZone::PROMENADE;
    TrackSegmentRuntimeData segment{.sceneryData = promenade};
    // Entering the same zone a second time must leave its light in place.
    for (int entered : {1, 2}) {
        GameEventManager::Events->segmentChanged(segment);
        EXPECT_EQ(camera.lighting, light("Lighting/Promenade")) << entered;
    }
}

TEST_F(OnTheTrack, TheIntroIsAlreadyLitLikeTheZoneThatTheRunStartsIn) {
    level.startingZone = TrackSegmentZone::MONSTER_CITY;
    level.availableZones = {TrackSegmentZone::MONSTER_CITY};
    Load();
    // The test raises no change of segment itself, so the light has to be right from loading and
    // starting the run.
    EXPECT_EQ(CameraController::Controller->gameCamera->lighting,
              engine::Resources::Load<engine::Lighting>("Lighting/MonsterCity"));
}

TEST_F(OnTheTrack, RecyclingKeepsTheChainWholeAndLeavesNothingBehind) {
    Load();
    int changes = 0;
    GameEventManager::Events->segmentChanged += {&player(), [&changes](TrackSegmentRuntimeData&) { ++changes; }};
    for (int i = 0; i < 30; ++i) {
        SkipSegment();
        // Checked after each skip and not just at the end, so a chain that is broken for a moment
        // is noticed too.
        ExpectUnbrokenChain(4);
    }
    EXPECT_EQ(changes, 30);

    // What was left behind goes back to the pools over the next steps.
    driver().WaitUntil([] { return CountActiveObstacles() == CountPlacedObstacles(); }, "the pools to have it back");
}

TEST_F(OnTheTrack, ASegmentLeftBehindGoesBackToThePoolsOverAFewStepsStandingWhereItStood) {
    // Six in a row, so the segment added after the skip is also full of obstacles, and a mix-up
    // between its record and the old one would show.
    UseInOrder({"City_Gridlock", "City_Gridlock", "City_Gridlock", "City_Gridlock", "City_Gridlock", "City_Gridlock"});
    Load();
    // Remembers the obstacles and their places before the skip, because the segment's record is
    // gone from the chain afterwards.
    std::vector<std::pair<engine::Ref<Obstacle>, engine::Vec3>> left;
    for (const engine::Ref<Obstacle>& obstacle : Track::instance->segments().front().obstacles)
        left.emplace_back(obstacle, obstacle->transform().position());
    ASSERT_FALSE(left.empty());

    SkipSegment();
    // Its record is not the one that the new segment is built in: what is still to go has not moved with that root.
    EXPECT_GT(CountActiveObstacles(), CountPlacedObstacles());
    for (const auto& [obstacle, stood] : left) {
        // Obstacles already back in a pool are passed over, as their position no longer matters.
        if (obstacle->gameObject().activeInHierarchy()) {
            EXPECT_EQ(obstacle->transform().position(), stood);
        }
    }
    driver().Step(30);
    EXPECT_EQ(CountActiveObstacles(), CountPlacedObstacles());
}

TEST_F(OnTheTrack, TheChainGrowsBackAfterPicksHaveFailed) {
    for (TrackSegmentConfigData row : Fetch<TrackSegmentConfigModel>()->GetAllConfigs()) {
        // The run starts at 6, below this new minimum, so once the four ordered segments are
        // behind the runner no pick fits until the speed has reached 6.5.
        row.generalParameters.minDifficulty = 6.5f;
        Store(row);
    }
    UseInOrder({"City_Payday", "City_Payday", "City_Payday", "City_Payday"});
    level.speedRange = {6, 12};
    Load();
    for (int i = 0; i < 3; ++i) SkipSegment();
    // The chain must really have run out, or the recovery below would prove nothing.
    ASSERT_FALSE(Track::instance->currentSegmentData());

    driver().WaitUntil([] { return GameRuntime::Runtime->speed() >= 6.5f; }, "the speed to rise");
    driver().Step(8);
    ExpectUnbrokenChain(4);
}

TEST_F(OnTheTrack, ARestartInTheMiddleOfABuildStartsClean) {
    // The first four fill the chain at the start, so the skip sets off the building of the fifth,
    // the one with obstacles. The restart comes 20 steps into that.
    UseInOrder({"City_Payday", "City_Payday", "City_Payday", "City_Payday", "City_Gridlock"});
    Load();
    SkipSegment();
    driver().Step(20);
    CoreEventManager::Events->levelRestart();
    driver().Step(90);

    ExpectUnbrokenChain(4);
    EXPECT_EQ(Track::instance->segments().front().rootObject->position().z, -1);
    // The four segments of the new chain carry no obstacles, so any that is found was left by the
    // build that was cut short.
    EXPECT_EQ(CountActiveObstacles(), 0u);
    // Twelve is the full count for this segment. More would be tiles left over from before the
    // restart, and fewer a build that didn't finish.
    for (const auto& segment : Track::instance->segments()) EXPECT_EQ(segment.tiles.size(), 12u);
}

TEST_F(OnTheTrack, OncomingTrafficMeetsTheRunnerWhereItIsDrawnAndAReviveClearsTheWay) {
    UseInOrder({"City_Payday", "City_TaxiRank", "City_Payday", "City_Payday"});
    Load();
    driver().WaitUntil([] { return player().playerHasState(PlayerState::DEAD); }, "the taxi");
    // The second segment begins at 35, and the taxi is met 8.5 into it, at 43.5.
    EXPECT_NEAR(z(), 35 + 8.5f, 0.6f);
    EXPECT_EQ(Track::instance->deathSegmentName(), "City_TaxiRank");

    driver().Step(120);
    GameEventManager::Events->playerRevive(player());
    EXPECT_EQ(Track::instance->deathSegmentName(), "");
    // Getting well beyond the place of the death shows that the taxi no longer blocks the lane.
    RunTo(75);
}

TEST_P(AtSpeed, ABubbleLaysThreeTrailsAndTheFallMeetsThePowerupOfItsOwn) {
    const auto speed = static_cast<float>(GetParam());
    UseInOrder({"City_Payday", "City_Payday", "City_Payday", "City_Payday"});
    level.speedRange = {speed, speed};
    Load();
    PowerupTable& table = Track::instance->powerups();
    table.ResetPowerups();
    // Every draw falls on the bubble, and so passes on to the next that is still allowed.
    table.AddPowerup({"POW_Candy", 1});
    // With a weight of 0 these are not drawn by chance but are taken in turn when the draw is
    // passed on, so the order in which they are added is the order of the prizes below.
    for (const char* name : {"POW_Magnet", "POW_Shoes", "POW_Fame"}) table.AddPowerup({name, 0});
    table.FinishPowerupSetup();

    player().powerupManager().ActivatePowerup(PowerupType::BUBBLE,
                                              GameRuntime::Runtime->gameConfig().bubbleBounceDuration);
    // A copy, so the three arcs can still be looked at after the runner has left the segment.
    const auto arcs = Track::instance->currentSegmentData()->arcs;
    ASSERT_EQ(arcs.size(), 3u);
    std::vector<std::string> prizes;
    for (const auto& arc : arcs) prizes.push_back(arc->spawnedObjects().back()->id());
    EXPECT_EQ(prizes, (std::vector<std::string>{"POW_Magnet", "POW_Shoes", "POW_Fame"}));

    driver().Step(200);
    // The runner has not changed lanes, so it is the middle trail that it follows, and the powerup
    // at the end has to be gone as well.
    for (const auto& pickup : arcs[1]->spawnedObjects())
        EXPECT_FALSE(pickup->gameObject().activeSelf()) << pickup->id();
}

TEST_F(OnTheTrack, EachLessonOfTheTutorialCanBeAnsweredAtOnce) {
    level = Fetch<LevelConfigModel>()->GetConfig("1");
    Load();
    int lessons = 0;
    GameEventManager::Events->playerDeath += {&player(), [](PlayerController&) { FAIL() << "died at " << z(); }};
    GameEventManager::Events->tutorialStepExit += {&player(), [&lessons](StopTrigger&) { ++lessons; }};
    // The filter stays set for as long as the tutorial lasts, so its absence ends the loop. The
    // 3000 steps are a limit for a tutorial that gets stuck.
    for (int frame = 0; frame < 3000 && player().tutorialFilter(); ++frame) {
        // Between lessons the filter holds NONE, which is not a command to send. Otherwise the
        // awaited command is given on the first step that it is asked for.
        if (const PlayerCommands taught = *player().tutorialFilter(); taught != PlayerCommands::NONE)
            player().ReceiveCommand(taught);
        driver().Step(1);
    }
    EXPECT_EQ(lessons, 4);
    EXPECT_FALSE(player().tutorialFilter());
    // Time has to be running at its normal rate again once the lessons are over.
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

}  // namespace
}  // namespace glitzway::runner
