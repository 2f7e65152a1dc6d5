/*
 * Plays whole runs on autoplay and checks after each frame that no message on the screen lies over
 * something the runner is about to reach. A wrapper around the driver's step gathers the screen
 * rectangles of the messages, then those of the obstacles and pickups within reach, and writes
 * down each overlap as a line of text. The test passes when that list is empty and messages were
 * up for enough frames to make the check worth something.
 */
#include <limits>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "drive/autoplay/autoplay.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/ui/ui_query.h"
#include "runner/player/player_controller.h"
#include "runner/runtime/game_runtime.h"
#include "runner/world/moving_obstacle.h"
#include "runner/world/obstacle.h"
#include "runner/world/pickup.h"
#include "support/game_test.h"

namespace glitzway::tests {
namespace {

using namespace runner;
using engine::Rect;
using engine::Vec3;

/// What the runner can reach in so long must stay in sight.
constexpr float kSeconds = 2;
/// The run's own messages, which must keep off it.
constexpr std::string_view kCards[] = {"Fans/Left/Card", "Fans/Right/Card"};
constexpr std::string_view kTipPlate = "Tips/Wrapper/Banner/Plate";
constexpr std::string_view kStarLabel = "STAR!";
/// What the run asks for, shown as the run sets off on the levels that go on without waiting for a tap.
constexpr std::string_view kObjectiveCard = "Hud/Banner/Card";

// The comparisons are strict, so rectangles that only touch do not overlap: with x from 0 to 10
// and from 10 to 20, 10 < 10 is false.
bool Overlap(const Rect& a, const Rect& b) {
    return a.min().x < b.max().x && b.min().x < a.max().x && a.min().y < b.max().y && b.min().y < a.max().y;
}

// The first name in the path is looked up as an object of the scene and the rest below it:
// "Hud/Banner/Card" finds Hud, then Banner/Card. The path therefore needs a slash. Nothing comes
// back when either lookup fails.
std::optional<Rect> Shown(std::string_view path) {
    const std::size_t slash = path.find('/');
    const auto root = engine::GameObject::Find(path.substr(0, slash));
    const auto found = root ? root->transform().Find(path.substr(slash + 1)) : nullptr;
    return found ? engine::ScreenRectOf(found->gameObject()) : std::nullopt;
}

struct Thing {
    std::string name;
    Rect seen;
    // Distance along z from the runner to the nearest end of the parts that are seen.
    float ahead;
};

/// Every obstacle, coin and other pickup in front of the runner that it can reach in two seconds, in any lane, where
/// the camera that draws it shows it: traffic comes towards the runner as well.
template <class T>
void Reachable(std::vector<Thing>& things) {
    const float runner = PlayerController::player->transform().position().z;
    const float speed = GameRuntime::Runtime->modifiedSpeed();
    for (const auto& thing : engine::FindObjectsOfType<T>()) {
        float closing = speed;
        // A thing that moves by itself closes in faster than the run's speed: at speed 10 with a
        // multiplier of 0.5 it closes at 15, so it counts from 30 units away. Each instance of the
        // Moving template is a type of its own and needs its own cast.
        if (const auto* traffic = dynamic_cast<const Moving<TriggerableObstacle>*>(thing.get()))
            closing *= 1 + traffic->speedMultiplier();
        if (const auto* bouncer = dynamic_cast<const Moving<Bouncer>*>(thing.get()))
            closing *= 1 + bouncer->speedMultiplier();
        std::optional<Rect> seen;
        float nearEnd = std::numeric_limits<float>::max();
        for (const auto& part : thing->gameObject().template GetComponentsInChildren<engine::MeshRenderer>()) {
            if (!part->enabled() || !part->gameObject().activeInHierarchy()) continue;
            for (const auto& camera : engine::Camera::all()) {
                // A camera that draws into a texture does not put the part on the screen itself,
                // and one whose mask lacks the part's layer does not draw it.
                if (camera->targetTexture || !camera->cullingMask.Has(part->gameObject().layer())) continue;
                // The break below stands outside this condition, so the first camera that draws
                // the part decides, even when it gives no rectangle.
                if (const auto rect = camera->WorldToScreenRect(part->bounds())) {
                    const engine::Vec2 low = seen ? glm::min(seen->min(), rect->min()) : rect->min();
                    const engine::Vec2 high = seen ? glm::max(seen->max(), rect->max()) : rect->max();
                    // Grows the rectangle to hold the parts seen so far. Rect takes a corner and a
                    // size, hence the difference.
                    seen = Rect{low, high - low};
                    nearEnd = std::min(nearEnd, part->bounds().min().z);
                }
                break;
            }
        }
        const float ahead = nearEnd - runner;
        // A thing whose nearest end is already behind the runner has a negative distance and drops
        // out, even if it reaches further ahead.
        if (seen && ahead >= 0 && ahead <= closing * kSeconds)
            things.push_back({thing->gameObject().name(), *seen, ahead});
    }
}

class RunMessages : public GameTest, public testing::WithParamInterface<std::tuple<int, engine::PixelSize>> {};

// The objective as the run sets off, the tips, the fans' cards and the star's cheer of a whole run, played as a player
// would, frame by frame.
TEST_P(RunMessages, NeverCoverWhatTheRunnerCanReachWithinTwoSeconds) {
    const auto [level, size] = GetParam();
    options.size = size;
    ComeBackWithACharacter();
    OpenLevel(level);
    int framesWithAMessage = 0, framesWithTheObjective = 0;
    std::vector<std::string> covered;
    driver().WrapSteps([&](const drive::Driver::GameStep& step) {
        // The frame is played first, so that messages and things are measured in the same finished
        // state.
        step();
        if (!PlayerController::player || !GameRuntime::Runtime) return;
        std::vector<std::pair<std::string, Rect>> messages;
        if (const auto tip = Shown(kTipPlate)) messages.emplace_back("the tip", *tip);
        if (const auto objective = Shown(kObjectiveCard)) {
            messages.emplace_back("the objective", *objective);
            ++framesWithTheObjective;
        }
        for (std::string_view card : kCards) {
            if (const auto shown = Shown(card)) messages.emplace_back("a fan's card", *shown);
        }
        for (const engine::VisibleText& text : engine::VisibleTexts()) {
            if (text.text == kStarLabel) messages.emplace_back("the star's cheer", text.rect);
        }
        // Frames without a message are left before the costlier search through the scene, and they
        // do not count below.
        if (messages.empty()) return;
        ++framesWithAMessage;
        std::vector<Thing> things;
        Reachable<Obstacle>(things);
        Reachable<Pickup>(things);
        for (const auto& [message, rect] : messages) {
            for (const Thing& thing : things) {
                if (Overlap(rect, thing.seen))
                    covered.push_back(fmt::format("{} covers {} {:.1f} ahead at frame {}", message, thing.name,
                                                  thing.ahead, driver().steps()));
            }
        }
    });
    drive::Autoplay(driver());
    // The wrapper above refers to local variables of this test, which are gone once the body
    // returns. From here on the steps get a wrapper that does nothing but play them.
    driver().WrapSteps([](const drive::Driver::GameStep& step) { step(); });
    // Without these two lower bounds a run that showed no message at all would leave the list
    // empty and pass.
    EXPECT_GT(framesWithAMessage, 300) << "tips, fans and stars came up";
    EXPECT_GT(framesWithTheObjective, 60) << "the objective stayed up long enough to be read";
    EXPECT_THAT(covered, testing::IsEmpty());
}

constexpr engine::PixelSize kScreens[] = {{540, 960}, {1080, 1920}};

// GoogleTest wants names that are unique and free of punctuation, so level 4 on the small screen
// becomes Level4At540x960.
std::string NameOf(const testing::TestParamInfo<std::tuple<int, engine::PixelSize>>& test) {
    const engine::PixelSize size = std::get<engine::PixelSize>(test.param);
    return fmt::format("Level{}At{}x{}", std::get<int>(test.param), size.x, size.y);
}

INSTANTIATE_TEST_SUITE_P(Levels, RunMessages, testing::Combine(testing::Values(4, 7), testing::ValuesIn(kScreens)),
                         NameOf);

}  // namespace
}  // namespace glitzway::tests
