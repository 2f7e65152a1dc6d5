#include <ranges>

#include <gmock/gmock.h>

#include "drive/autoplay/autoplay.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/input/screen.h"
#include "engine/physics/collider.h"
#include "engine/resources/resources.h"
#include "engine/ui/ui_query.h"
#include "runner/chasers/game_chaser_controller.h"
#include "runner/events/game_event_manager.h"
#include "runner/hud/i_run_hud.h"
#include "runner/objective/objective.h"
#include "runner/player/empty_road_test.h"
#include "runner/runtime/game_runtime.h"
#include "runner/track/track.h"
#include "runner/world/arc.h"
#include "runner/world/lens_clearance.h"
#include "runner/world/pickup.h"

namespace glitzway::tests {
namespace {

using namespace runner;
using engine::PixelSize;
using engine::Rect;
using engine::Vec3;
using enum PlayerCommands;

/// Nothing that a camera shows may come nearer to its lens than this: from a tenth of a unit, where the picture
/// begins, a paparazzo's hat would fill half of it.
constexpr float kClearance = 0.3f;
/// The coins that a spring cart throws the runner along, as the track lays them.
constexpr int kLineCoins = 8;
constexpr float kSpringLine = 2;
/// The arc over a jump, as the track lays it.
constexpr float kArcReach = 0.9f;
constexpr float kArcCoinsPerUnit = 1.2f;
/// The middle of the runner, above its feet.
constexpr float kRunnerMiddle = 0.45f;
constexpr std::string_view kTip = "The paparazzi are on your heels! Do not stumble again.";
constexpr std::string_view kStarLabel = "STAR!";
/// Where the runner rolls from, as far before an obstacle as the roll lesson asks it to.
constexpr float kRollFrom = 2.4f;
/// More opaque than this, a prop hides what lies behind it.
constexpr float kSeeThrough = 0.5f;
/// So long after the catch, the paparazzi have piled in round the runner.
constexpr float kPiledInAfter = 1.3f;
/// Up the picture from here, the line of the lens's own height, lie the counters and nothing that the runner picks up
/// without being thrown up to it.
constexpr float kHighInThePicture = 0.74f;
/// In parts of the picture's height: a coin about five units from the lens, and one about six. One that the runner
/// picks up shows at about a tenth, and one in the lane beside that goes by under the lens at a third.
constexpr float kLargestHighCoin = 0.07f;
constexpr float kFarCoin = 0.055f;
/// Nearer the middle of the runner's lane than this, a coin is the runner's to pick up.
constexpr float kInTheRunnersLane = 0.5f;

struct Placed {
    std::string_view id;
    /// From the runner to the obstacle's front. A moving obstacle sets off towards the runner when it nears.
    float ahead;
    /// Lanes to the right of the runner's.
    int beside = 0;
};

struct Coins {
    enum Kind { LINE, ARC, POWERUPS } kind;
    /// From the runner to the first coin, and the lanes to the right of the runner's.
    float ahead;
    int beside = 0;
    /// What they stand on, such as a bus's roof.
    float footing = 0;
};

/// Power-ups that the track lays, one behind the other.
constexpr std::string_view kPowerups[] = {"POW_Double", "POW_Magnet", "POW_Shoes"};
constexpr float kPowerupSpacing = 4;
/// A bus's roof, on which the track lays coins and power-ups too.
constexpr float kBusRoof = 1.6f;

struct Shot {
    std::string name;
    float seconds;
    /// The runner's lane.
    float x = 0;
    std::vector<Placed> obstacles;
    /// Star 1 reached on the way, or the third and with it the victory, after so many seconds.
    int star = 0;
    float starAt = 0;
    /// The zone's level; on its own track, with the scenery beside the road, rather than on an empty road.
    int level = 4;
    bool onTheTrack = false;
    /// Given to the runner after so many seconds.
    std::vector<std::pair<float, PlayerCommands>> commands;
    /// Thrown against the screen, the runner may come as near as the picture's start, and its face stays in it.
    bool ontoTheLens = false;
    /// Rolls under the first obstacle, from as far as the roll lesson asks it to.
    bool roll = false;
    /// Coins laid as the track lays them: a line in the air at a spring cart's height, or the arc over a jump.
    std::vector<Coins> coins;
    /// Worn from the start for so many seconds, so that the flight and its line of coins in the sky end on the way.
    float costume = 0;
    /// Worn from the start for so many seconds.
    float shoes = 0;
};

void PrintTo(const Shot& shot, std::ostream* out) {
    *out << shot.name;
}

/// Portrait at two densities, and the widest window the game opens.
constexpr PixelSize kScreens[] = {{540, 960}, {1080, 1920}, {960, 960}};

bool Overlap(const Rect& a, const Rect& b) {
    return a.min().x < b.max().x && b.min().x < a.max().x && a.min().y < b.max().y && b.min().y < a.max().y;
}

/// Whether the straight line between two points runs through a box.
bool Crosses(Vec3 from, Vec3 to, const engine::Bounds& box) {
    float enter = 0, leave = 1;
    for (int axis = 0; axis < 3; ++axis) {
        const float span = to[axis] - from[axis];
        if (std::abs(span) < 1e-6f) {
            if (from[axis] < box.min()[axis] || from[axis] > box.max()[axis]) return false;
            continue;
        }
        float near = (box.min()[axis] - from[axis]) / span, far = (box.max()[axis] - from[axis]) / span;
        if (near > far) std::swap(near, far);
        enter = std::max(enter, near);
        leave = std::min(leave, far);
    }
    return enter <= leave;
}

/// The catch, the deaths and the victory, looked at frame by frame on each screen while a tip shows all the time.
class Framing : public EmptyRoadTest, public testing::WithParamInterface<std::tuple<Shot, PixelSize>> {
protected:
    void SetUp() override {
        options.size = std::get<PixelSize>(GetParam());
        level = shot().level;
        EmptyRoadTest::SetUp();
        _tipPlate = engine::GameObject::Find("Tips")->transform().Find("Wrapper/Banner/Plate");
        _chasers = engine::FindObjectOfType<GameChaserController>()->transform();
        engine::Transform& hud = engine::GameObject::Find("Hud")->transform();
        for (std::string_view counter : {"ScoreSlot/Score", "CoinSlot/Coins"})
            _counters.push_back(engine::ScreenRectOf(hud.Find(counter)->gameObject()).value());
        // The objective's bar stands at its anchor while the runner runs.
        _hudBand = static_cast<float>(engine::Screen::size().y);
        for (std::string_view top : {"ScoreSlot/Score", "CoinSlot/Coins", "HudAnchor"})
            _hudBand = std::min(_hudBand, engine::ScreenRectOf(hud.Find(top)->gameObject()).value().min().y);
    }

    static const Shot& shot() { return std::get<Shot>(GetParam()); }

    /// The topmost camera that draws the runner.
    static const engine::Camera& Filming() {
        const int layer = player().visual().gameObject().layer();
        const std::vector<engine::Ref<engine::Camera>> cameras = engine::Camera::all();
        for (const auto& camera : cameras | std::views::reverse) {
            if (!camera->targetTexture && camera->cullingMask.Has(layer)) return *camera;
        }
        throw std::runtime_error("no camera shows the runner");
    }

    void Advance() {
        if (!shot().onTheTrack) return Step();
        driver().Step();
    }

    void Look(int frame) {
        SCOPED_TRACE(fmt::format("frame {}", frame));
        KeepClearOfEveryLens();
        const engine::Camera& camera = Filming();
        const auto face =
            player().visual().Find("Lean/Body/Hips/Torso/Head/Face")->gameObject().GetComponent<engine::MeshRenderer>();
        for (const Vec3& point : {player().visual().position() + engine::kUp * kRunnerMiddle, face->bounds().center}) {
            if (shot().ontoTheLens && point != face->bounds().center) continue;
            const Vec3 seen = camera.WorldToViewportPoint(point);
            ASSERT_TRUE(seen.z > 0 && seen.x > 0 && seen.x < 1 && seen.y > 0 && seen.y < 1)
                << "the runner is out of the picture: " << seen.x << ", " << seen.y;
        }
        KeepThePropsOffTheRunner(camera);
        KeepHighCoinsSmall(camera);
        KeepPickupsSmallUnderTheHud(camera);
        KeepThePaparazziOutOfTheProps(frame);

        const std::optional<Rect> tip = engine::ScreenRectOf(_tipPlate->gameObject());
        if (!tip) return GameEventManager::Events->showTip(std::string(kTip));
        // The offer of a revive and the result dim the world and the tips alike.
        const HudState hud = IRunHud::instance->state();
        if (hud != HudState::RUN && hud != HudState::END_IDLE) return;
        if (const auto seen = camera.WorldToScreenRect(face->bounds())) {
            ASSERT_FALSE(Overlap(*seen, *tip)) << "the tip lies across the runner's face, from " << seen->max().y
                                               << " down to " << seen->min().y << ", under the tip at " << tip->min().y;
        }
        KeepTheStarLabelApart(*tip);
    }

    /// Of every camera that draws the world, from the runner and the paparazzi to the obstacles and the street.
    static void KeepClearOfEveryLens() {
        const engine::Transform& runner = player().visual();
        const std::vector<engine::Ref<engine::MeshRenderer>> parts = engine::FindObjectsOfType<engine::MeshRenderer>();
        for (const auto& camera : engine::Camera::all()) {
            if (camera->targetTexture) continue;
            const Vec3 lens = camera->transform().position();
            for (const auto& part : parts) {
                if (!part->enabled() || !camera->cullingMask.Has(part->gameObject().layer())) continue;
                const bool thrown = shot().ontoTheLens && part->transform().IsChildOf(runner);
                const float reach = glm::distance(part->bounds().ClosestPoint(lens), lens);
                ASSERT_GE(reach, thrown ? camera->nearClip : kClearance)
                    << "the lens of " << camera->gameObject().name() << " is in "
                    << part->transform().parent()->gameObject().name() << "/" << part->gameObject().name();
            }
        }
    }

    /// While the runner runs, a prop that the lens passes over fades rather than hide it; once it has died, what it
    /// ran into stays as it is, even where it drives on past the runner towards the lens.
    void KeepThePropsOffTheRunner(const engine::Camera& camera) const {
        const Vec3 lens = camera.transform().position();
        const Vec3 runnerMiddle = player().visual().position() + engine::kUp * kRunnerMiddle;
        const bool dead = Is(PlayerState::DEAD);
        for (const auto& prop : _props) {
            const auto model = prop->transform().Find("Model")->gameObject().GetComponent<engine::MeshRenderer>();
            ASSERT_FALSE(dead && model->color.a < 1) << "what the runner ran into fades";
            ASSERT_FALSE(!dead && model->color.a > kSeeThrough &&
                         Crosses(lens, runnerMiddle, prop->selfCollider().bounds()))
                << prop->gameObject().name() << " hides the runner";
        }
    }

    /// Where they have piled in round a caught runner, no paparazzo stands inside anything that reaches up to his
    /// middle, such as a bus beside the runner; among cones he may.
    void KeepThePaparazziOutOfTheProps(int frame) {
        if (!Is(PlayerState::DEAD)) return;
        if (!_deadFrom) _deadFrom = frame;
        if (frame - *_deadFrom < kPiledInAfter * engine::Time::kStepsPerSecond) return;
        for (const engine::Transform* pursuer : _chasers->GetChild(0)->children()) {
            const auto parts = pursuer->gameObject().GetComponentsInChildren<engine::MeshRenderer>();
            if (parts.empty()) continue;
            engine::Bounds body = parts.front()->bounds();
            for (const auto& part : parts) {
                body = engine::Bounds::FromMinMax(glm::min(body.min(), part->bounds().min()),
                                                  glm::max(body.max(), part->bounds().max()));
            }
            for (const auto& prop : _props) {
                const engine::Bounds& box = prop->selfCollider().bounds();
                ASSERT_FALSE(box.max().y > body.center.y && box.Intersects(body))
                    << pursuer->gameObject().name() << " stands inside " << prop->gameObject().name();
            }
        }
    }

    /// High in the picture, where a coin in the lane beside goes by over the runner's shoulder towards the counters,
    /// none shows as big as one that the runner picks up, nor half as big under the counters.
    void KeepHighCoinsSmall(const engine::Camera& camera) const {
        if (IRunHud::instance->state() != HudState::RUN || !camera.GetComponent<LensKeeper>()) return;
        const float height = static_cast<float>(engine::Screen::size().y);
        for (const auto& coin : engine::FindObjectsOfType<Currency>()) {
            const auto model = coin->transform().Find("Model")->gameObject().GetComponent<engine::MeshRenderer>();
            if (!model->enabled() || std::abs(model->bounds().center.x - position().x) < kInTheRunnersLane) continue;
            const std::optional<Rect> seen = camera.WorldToScreenRect(model->bounds());
            if (!seen || seen->center().y < kHighInThePicture * height) continue;
            const float size = seen->size.y / height;
            const auto where = [&] {
                return fmt::format("{:.2f} of the picture, {:.2f} up it and {:.2f} from the lens", size,
                                   seen->center().y / height,
                                   glm::distance(model->bounds().center, camera.transform().position()));
            };
            ASSERT_LE(size, kLargestHighCoin) << "a coin goes by high up, " << where();
            for (const Rect& counter : _counters) {
                ASSERT_FALSE(size > kFarCoin && Overlap(*seen, counter)) << "a coin goes under a counter, " << where();
            }
        }
    }

    /// Under the HUD's top band, from the counters to the objective's bar, nothing that the runner picks up shows
    /// bigger than a coin far off: neither a coin of any lane nor a power-up, on the road, on a roof or up in a jump's
    /// arc.
    void KeepPickupsSmallUnderTheHud(const engine::Camera& camera) const {
        if (IRunHud::instance->state() != HudState::RUN || !camera.GetComponent<LensKeeper>()) return;
        const engine::Vec2 screen(engine::Screen::size());
        const Rect band{{0, _hudBand}, {screen.x, screen.y - _hudBand}};
        for (const auto& pickup : engine::FindObjectsOfType<Pickup>()) {
            if (!pickup->gameObject().activeInHierarchy()) continue;
            for (const auto& model :
                 pickup->transform().Find("Model")->gameObject().GetComponentsInChildren<engine::MeshRenderer>()) {
                if (!model->enabled() || !model->gameObject().activeInHierarchy()) continue;
                const std::optional<Rect> seen = camera.WorldToScreenRect(model->bounds());
                if (!seen || !Overlap(*seen, band)) continue;
                const float size = seen->size.y / screen.y;
                ASSERT_LE(size, kFarCoin)
                    << pickup->gameObject().name() << " goes under the HUD, "
                    << fmt::format("{:.2f} of the picture, {:.2f} up it and {:.2f} from the lens", size,
                                   seen->center().y / screen.y,
                                   glm::distance(model->bounds().center, camera.transform().position()));
            }
        }
    }

    static void KeepTheStarLabelApart(const Rect& tip) {
        const std::vector<engine::VisibleText> texts = engine::VisibleTexts();
        for (const engine::VisibleText& label : texts) {
            if (label.text != kStarLabel) continue;
            ASSERT_FALSE(Overlap(label.rect, tip)) << "the star's label covers the tip";
            for (const engine::VisibleText& other : texts) {
                if (&other == &label || other.rect.size.x <= 0) continue;
                ASSERT_FALSE(Overlap(label.rect, other.rect)) << "the star's label covers \"" << other.text << '"';
            }
        }
    }

    /// A spring cart's line of coins hangs where it throws the runner; an arc rises as high as a jump.
    static void LayCoins(const Coins& coins, float x) {
        const auto [kind, ahead, _, footing] = coins;
        if (kind == Coins::LINE) {
            for (int coin = 0; coin < kLineCoins; ++coin) PlacePickup("SoftCurrency", {x, kSpringLine, ahead + coin});
            return;
        }
        if (kind == Coins::POWERUPS) {
            float at = ahead;
            for (std::string_view powerup : kPowerups)
                PlacePickup(powerup, {x, footing, std::exchange(at, at + kPowerupSpacing)});
            return;
        }
        const auto arc = engine::Instantiate(engine::Resources::LoadTemplate("Specials/Arc"))->GetComponent<Arc>();
        const float reach = kSpeed * player().defaultJumpDuration() * kArcReach;
        arc->SpawnArc(reach, player().defaultJumpHeight(), kArcCoinsPerUnit, Arc::Origin::MIDDLE);
        arc->transform().SetPosition({x, footing, position().z + ahead + reach});
    }

    engine::Ref<engine::Transform> _tipPlate;
    engine::Ref<engine::Transform> _chasers;
    std::vector<engine::Ref<Obstacle>> _props;
    std::optional<int> _deadFrom;
    std::vector<Rect> _counters;
    /// The bottom of the HUD's top band.
    float _hudBand = 0;
};

TEST_P(Framing, KeepsEveryLensClearTheRunnerInThePictureAndTheTipAndTheStarOffItsFaceAndEachOther) {
    if (shot().onTheTrack) {
        for (const auto& segment : Track::instance->segments()) segment.rootObject->gameObject().SetActive(true);
    }
    if (shot().x != 0) Command(shot().x > 0 ? TURN_RIGHT : TURN_LEFT);
    for (auto [id, ahead, beside] : shot().obstacles) {
        Obstacle& placed = PlaceObstacle(id, shot().x + beside, ahead);
        placed.Initialize();
        _props.emplace_back(&placed);
    }
    for (const Coins& coins : shot().coins) LayCoins(coins, shot().x + coins.beside);
    if (shot().costume > 0) Activate(PowerupType::SUPER_COSTUME, shot().costume);
    if (shot().shoes > 0) Activate(PowerupType::SHOES, shot().shoes);
    const auto now = [](int frame, float seconds) {
        return frame == static_cast<int>(seconds * engine::Time::kStepsPerSecond);
    };
    const int frames = static_cast<int>(shot().seconds * engine::Time::kStepsPerSecond);
    bool rolling = false;
    for (int frame = 0; frame < frames && !HasFatalFailure(); ++frame) {
        if (shot().roll && !rolling && _props.front()->selfCollider().bounds().min().z - position().z < kRollFrom) {
            Command(ROLL);
            rolling = true;
        }
        if (shot().star != 0 && now(frame, shot().starAt)) GameEventManager::Events->objectiveStarReached(shot().star);
        for (auto [seconds, command] : shot().commands) {
            if (now(frame, seconds)) Command(command);
        }
        Look(frame);
        Advance();
    }
    if (shot().roll) {
        EXPECT_EQ(rolledUnder, 1) << "the runner rolled under it";
    }
}

/// A jump every so often.
std::vector<std::pair<float, PlayerCommands>> ShoesJumps() {
    std::vector<std::pair<float, PlayerCommands>> jumps;
    for (float at = 0.2f; at < 5; at += 1.1f) jumps.emplace_back(at, JUMP);
    return jumps;
}

/// The arcs of jumps and power-ups: on the road and up in the air at a spring line's height in every lane, and on a
/// bus's roof in the lanes beside that of the runner, who is in the lane `runner`; in its own lane, it would run on
/// the roof.
std::vector<Coins> ShoesPickups(int runner) {
    std::vector<Coins> pickups;
    for (int lane = -1; lane <= 1; ++lane) {
        const int beside = lane - runner;
        pickups.push_back({Coins::ARC, 6, beside});
        pickups.push_back({Coins::POWERUPS, 10, beside});
        pickups.push_back({Coins::POWERUPS, 36, beside, kSpringLine});
        if (beside == 0) continue;
        pickups.push_back({Coins::ARC, 18, beside, kBusRoof});
        pickups.push_back({Coins::POWERUPS, 24, beside, kBusRoof});
    }
    return pickups;
}

std::vector<Shot> Shots() {
    return {
        {"TheCatch", 6, 0, {{"City_Cones", 2}, {"City_Cones", 12}}},
        {"TheCatchInTheRightLane", 6, 1, {{"City_Cones", 4}, {"City_Cones", 14}}},
        {"TheCatchOnThePromenade", 6, 0, {{"Promenade_LifeRings", 2}, {"Promenade_LifeRings", 12}}, 0, 0, 30},
        {"TheCatchInTheStudios", 6, -1, {{"Studios_Hurdle", 4}, {"Studios_Hurdle", 14}}, 0, 0, 55},
        {"TheCatchInMonsterCity", 6, 0, {{"MonsterCity_Rubble", 2}, {"MonsterCity_Rubble", 12}}, 0, 0, 80},
        // Bumped back off the bus's side into the lane beside it.
        {"TheCatchAgainstABusSide",
         6,
         0,
         {{"City_Cones", 2}, {"City_Bus", 8, 1}},
         0,
         0,
         4,
         false,
         {{1.3f, TURN_RIGHT}}},
        // The same, further back along the bus, where the paparazzi pile in beside it.
        {"TheCatchAlongABusSide", 6, 0, {{"City_Cones", 2}, {"City_Bus", 9, 1}}, 0, 0, 4, false, {{1.3f, TURN_RIGHT}}},
        // Long enough for the offer of a revive to run out, and for the result to stay up.
        {"ADeathAtABarrier", 25, 0, {{"City_Barrier", 6}}},
        // Still rolling out from under a gantry, which then stands in the camera's way down to the fallen runner.
        {"ADeathRollingOutFromUnderAGantry",
         6,
         0,
         {{"City_Cones", 2}, {"City_Gantry", 10}, {"City_Cones", 12.5f}},
         0,
         0,
         4,
         false,
         {{1.2f, ROLL}}},
        {"ADeathAgainstABus", 6, 1, {{"City_Bus", 6}}},
        {"ADeathAgainstAPosterColumn", 6, 0, {{"City_PosterColumn", 6}}},
        {"ASlideUnderAGantryInTheLeftLane", 8, -1, {{"City_Gantry", 6}}},
        {"ASlideUnderAFallingBoom", 8, 0, {{"City_BoomGate", 20}}},
        // The taxi drives into the runner, who is thrown onto the screen.
        {"ASplatByATaxi", 8, 0, {{"City_Taxi", 30}}, 0, 0, 4, false, {}, true},
        {"ARollUnderTheLessonsWideBanner", 2, 0, {{"City_WideGantry", 6}}, 0, 0, 4, false, {}, false, true},
        {"ARollUnderAGantryInTheRightLane", 2, 1, {{"City_Gantry", 6}}, 0, 0, 4, false, {}, false, true},
        {"ARollUnderALightRig", 2, 0, {{"Studios_WideLightRig", 6}}, 0, 0, 4, false, {}, false, true},
        {"TheFirstStar", 3, 0, {}, 1},
        {"TheVictory", 5, 0, {}, Objective::kAllStars},
        {"TheVictoryInTheCityInTheLeftLane", 4, -1, {}, Objective::kAllStars, 1, 4, true},
        {"TheVictoryOnThePromenadeInTheRightLane", 4, 1, {}, Objective::kAllStars, 1, 30, true},
        {"TheVictoryInMonsterCity", 4, 0, {}, Objective::kAllStars, 1, 80, true},
        // Past a spring cart without taking it, under its line of coins; then under the arc over a jump.
        {"UnderASpringCartsCoins", 3, 0, {}, 0, 0, 4, false, {}, false, false, {{Coins::LINE, 6}}},
        {"UnderASpringCartsCoinsInTheRightLane", 3, 1, {}, 0, 0, 4, false, {}, false, false, {{Coins::LINE, 6}}},
        // Past a spring cart in the lane beside, whose line of coins goes by high over the runner's shoulder.
        {"PastASpringCartsCoinsFromTheLeftLane", 3, -1, {}, 0, 0, 4, false, {}, false, false, {{Coins::LINE, 6, 1}}},
        {"PastASpringCartsCoinsFromTheRightLane", 3, 1, {}, 0, 0, 4, false, {}, false, false, {{Coins::LINE, 6, -1}}},
        {"PastASpringCartsCoinsTwoLanesOver", 3, -1, {}, 0, 0, 4, false, {}, false, false, {{Coins::LINE, 6, 2}}},
        {"PastACoinArc", 3, 0, {}, 0, 0, 4, false, {}, false, false, {{Coins::ARC, 6}}},
        {"PastACoinArcInTheLaneBeside", 3, -1, {}, 0, 0, 4, false, {}, false, false, {{Coins::ARC, 6, 1}}},
        // Up into the sky along its coins, and down again when the costume is over.
        {"TheCostumesFlight", 9, 0, {}, 0, 0, 4, false, {}, false, false, {}, 4},
        {"TheCostumesFlightOverTheCity", 12, 0, {}, 0, 0, 4, true, {}, false, false, {}, 6},
        {"TheCostumesFlightOverThePromenade", 12, 1, {}, 0, 0, 30, true, {}, false, false, {}, 6},
        {"TheCostumesFlightOverTheStudios", 12, -1, {}, 0, 0, 55, true, {}, false, false, {}, 6},
        // Jump after jump with the shoes, under and past the coins of jumps and power-ups on the road, on the roofs
        // beside and up in the air.
        {"JumpsWithTheShoes", 5, 0, {}, 0, 0, 4, false, ShoesJumps(), false, false, ShoesPickups(0), 0, 6},
        {"JumpsWithTheShoesInTheLeftLane",
         5,
         -1,
         {},
         0,
         0,
         4,
         false,
         ShoesJumps(),
         false,
         false,
         ShoesPickups(-1),
         0,
         6},
        {"JumpsWithTheShoesInTheRightLane",
         5,
         1,
         {},
         0,
         0,
         4,
         false,
         ShoesJumps(),
         false,
         false,
         ShoesPickups(1),
         0,
         6},
    };
}

std::string NameOf(const testing::TestParamInfo<std::tuple<Shot, PixelSize>>& test) {
    const PixelSize size = std::get<PixelSize>(test.param);
    return fmt::format("{}At{}x{}", std::get<Shot>(test.param).name, size.x, size.y);
}

INSTANTIATE_TEST_SUITE_P(Presentations, Framing,
                         testing::Combine(testing::ValuesIn(Shots()), testing::ValuesIn(kScreens)), NameOf);

/// Whole runs of the first thirty levels, played as a player would, with the kinds of run that they hold between
/// them: the bubble's bounce and its trails (from level 3), roofs and fans (6), spring lines and manholes (7, 8),
/// traffic (9), each power-up that a level asks for (the magnet 7, the shoes 12, the doubler 17 and 22, the costume 23,
/// any 8; the fame boost from 12 on), trampolines and vans (28). Under the HUD's top band no pickup shows bigger than a
/// coin far off.
class FramingOfWholeRuns : public GameTest, public testing::WithParamInterface<std::tuple<int, PixelSize>> {};

TEST_P(FramingOfWholeRuns, KeepPickupsSmallUnderTheHud) {
    const auto [level, size] = GetParam();
    options.size = size;
    ComeBackWithACharacter();
    OpenLevel(level);
    std::vector<std::string> under;
    driver().WrapSteps([&](const drive::Driver::GameStep& step) {
        step();
        if (!IRunHud::instance || IRunHud::instance->state() != HudState::RUN || !PlayerController::player) return;
        const engine::Ref<engine::Camera> camera = engine::Camera::main();
        engine::Transform& hud = engine::GameObject::Find("Hud")->transform();
        const engine::Vec2 screen(engine::Screen::size());
        float band = screen.y;
        for (std::string_view top : {"ScoreSlot/Score", "CoinSlot/Coins", "HudAnchor"}) {
            if (const auto shown = engine::ScreenRectOf(hud.Find(top)->gameObject()))
                band = std::min(band, shown->min().y);
        }
        const Rect top{{0, band}, {screen.x, screen.y - band}};
        for (const auto& pickup : engine::FindObjectsOfType<Pickup>()) {
            const auto model = pickup->transform().Find("Model");
            if (!model) continue;
            for (const auto& part : model->gameObject().GetComponentsInChildren<engine::MeshRenderer>()) {
                if (!part->enabled() || !part->gameObject().activeInHierarchy()) continue;
                const std::optional<Rect> seen = camera->WorldToScreenRect(part->bounds());
                if (!seen || !Overlap(*seen, top) || seen->size.y / screen.y <= kFarCoin) continue;
                under.push_back(fmt::format("{} at frame {}: {:.3f} of the picture, {:.1f} from the lens",
                                            pickup->gameObject().name(), driver().steps(), seen->size.y / screen.y,
                                            glm::distance(part->bounds().center, camera->transform().position())));
            }
        }
    });
    drive::Autoplay(driver());
    driver().WrapSteps([](const drive::Driver::GameStep& step) { step(); });
    EXPECT_THAT(under, testing::IsEmpty());
}

constexpr PixelSize kPortraits[] = {{540, 960}, {1080, 1920}};

std::string WholeRunName(const testing::TestParamInfo<std::tuple<int, PixelSize>>& test) {
    const PixelSize size = std::get<PixelSize>(test.param);
    return fmt::format("Level{}At{}x{}", std::get<int>(test.param), size.x, size.y);
}

INSTANTIATE_TEST_SUITE_P(Levels, FramingOfWholeRuns,
                         testing::Combine(testing::Values(3, 6, 7, 8, 9, 12, 17, 22, 23, 28),
                                          testing::ValuesIn(kPortraits)),
                         WholeRunName);

}  // namespace
}  // namespace glitzway::tests
