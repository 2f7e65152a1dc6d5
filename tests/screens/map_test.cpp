/*
 * Plays the game through scripted taps, drags, keys and frame steps, and checks what the map then
 * shows, stores and opens. Only the arithmetic of levels and gates is tested without a scene. The
 * other tests use a fixture that can write stars into the level states before the map is waited
 * for; some then move the camera by hand and project boxes onto the screen, others compare texts
 * and stored progress around a gesture. Screen size and developer mode are chosen before the
 * arrival.
 */
#include <regex>

#include <fmt/format.h>

#include "data/economy/currency_state_model.h"
#include "data/progress/level_state_model.h"
#include "drive/sight.h"
#include "drive/world_sight.h"
#include "engine/base/time.h"
#include "engine/graphics/frame_renderer.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui_query.h"
#include "runner/objective/objective.h"
#include "runner/progress/player_state_model.h"
#include "screens/briefing/start_level_screen.h"
#include "screens/briefing/tutorial_start_level.h"
#include "screens/map/level_number_scipt.h"
#include "screens/map/map_layout.h"
#include "screens/map/map_manager.h"
#include "screens/reveals/unlock_screen.h"
#include "screens/shop/currency_panels.h"
#include "screens/shop/zefo_shop.h"
#include "support/fetch.h"
#include "support/game_test.h"

namespace glitzway::screens {
namespace {

using runner::Objective;
using tests::Fetch;

// Ten levels and their gate take 11 places, so 109 places are nine such groups and ten levels
// more: 100 levels, 9 gates. Places count from 0 while levels and gates count from 1, which puts
// gate 1 at place 10 and gate 9 at 9 * 11 - 1 = 98.
TEST(MapLayoutTest, LevelsAndGatesAlternateInGroups) {
    const MapLayout map{10, 109};
    EXPECT_EQ(map.levels(), 100);
    EXPECT_EQ(map.gates(), 9);
    struct Place {
        int index, level, gate;
    };
    // In each row -1 marks the kind that the place is not, and the lookup for that kind must
    // answer with it.
    for (const Place place : {Place{0, 1, -1}, {9, 10, -1}, {10, -1, 1}, {11, 11, -1}, {98, -1, 9}, {108, 100, -1}}) {
        EXPECT_EQ(map.LevelAt(place.index), place.level) << place.index;
        EXPECT_EQ(map.GateAt(place.index), place.gate) << place.index;
        if (place.level > 0) {
            EXPECT_EQ(map.IndexOfLevel(place.level), place.index);
        } else {
            EXPECT_EQ(map.IndexOfGate(place.gate), place.index);
        }
    }
    // One past each end gives -1: level 101, gate 10 and place 109, the last place being 108.
    EXPECT_EQ(map.IndexOfLevel(101), -1);
    EXPECT_EQ(map.IndexOfGate(10), -1);
    EXPECT_EQ(map.LevelAt(109), -1);
    // Level 20 ends the second group, so gate 2 follows it; level 21 has level 22 next, and here
    // "none" is 0, not -1.
    EXPECT_EQ(map.GateAfter(20), 2);
    EXPECT_EQ(map.GateAfter(21), 0);

    // With one level to a group the places run level 1, gate 1, level 2, gate 2, level 3.
    const MapLayout everyLevel{1, 5};
    EXPECT_EQ(everyLevel.gates(), 2);
    EXPECT_EQ(everyLevel.LevelAt(2), 2);
    EXPECT_EQ(everyLevel.GateAt(3), 2);
}

/// A player who has chosen a character, with these stars on the first levels, on the map.
class MapTest : public tests::GameTest {
protected:
    /// With `lastStarted`, as if that level's run had just ended.
    void Arrive(const std::vector<int>& stars, int lastStarted = -1) {
        ComeBackWithACharacter();
        if (lastStarted > 0) player().setLastStartedLevel(lastStarted);
        auto levels = Fetch<data::LevelStateModel>();
        // The list counts from 0 and the level ids from 1. Every level listed is stored as won,
        // even with 0 stars; an empty list writes nothing.
        for (int level = 1; level <= std::ssize(stars); ++level) {
            levels->SetLevel({.id = std::to_string(level),
                              .status = data::MatchStatus::Won,
                              .progress = {data::GameElementData::CreateState(Objective::ProgressType::OBJECTIVE_STARS,
                                                                              stars[level - 1])}});
        }
        Play("wait-scene Map\nstep 60");
        // A reveal may wait on arrival, with another behind it, and would cover the map, so each
        // is sent away with the back key. The limit of ten keeps a screen that will not close from
        // holding the test for ever.
        for (int reveals = 0; UnlockScreen::screenActive() && reveals < 10; ++reveals) Play("key back\nstep 60");
        Play("step 120");
    }

    // Looked up on every call, so it still finds the present map after a restart.
    static MapManager& map() { return *engine::FindObjectOfType<MapManager>(); }
    static runner::PlayerStateModel& player() { return *Fetch<runner::PlayerStateModel>(); }
    static int Edgars() { return Fetch<data::CurrencyStateModel>()->GetCurrencyAmount("HARD"); }

    /// A tap low on the gate's rope, where it stands in the band that reaches the map.
    void TapGate(int gate) { driver().Tap(drive::PointToTap(fmt::format("Gate{}/BoxPoint", gate))); }

    static bool Shown(std::string_view text) { return drive::IsTextVisible(text); }

    // Touching edges do not count: spans 0 to 10 and 10 to 20 share no area, as every comparison
    // is strict.
    static bool Overlap(const engine::Rect& a, const engine::Rect& b) {
        return a.min().x < b.max().x && b.min().x < a.max().x && a.min().y < b.max().y && b.min().y < a.max().y;
    }
    /// The screen rectangles of an interface object and of everything shown under it.
    static void AddShownRects(const engine::Transform& object, std::vector<engine::Rect>& rects) {
        // An object without a screen rectangle adds none itself, but its children are still
        // visited.
        if (const std::optional<engine::Rect> rect = engine::ScreenRectOf(object.gameObject())) rects.push_back(*rect);
        for (const engine::Transform* child : object.children()) AddShownRects(*child, rects);
    }
    /// Where a level's round pedestal, the part that carries its number, shows; none when it is behind the lens.
    static std::optional<engine::Rect> PedestalOnScreen(int level) {
        // The renderer's bounds already lie in the world, so the corners go straight to the
        // camera; DrawnOnScreen takes the mesh's own box and has to carry it through the transform
        // first.
        const engine::Bounds box = map().levelButtonObjects[level]->GetComponent<engine::MeshRenderer>()->bounds();
        engine::Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
        for (int corner = 0; corner < 8; ++corner) {
            // The three low bits of the corner's number choose a side on x, y and z: corner 5,
            // binary 101, is +x, -y, +z.
            const engine::Vec3 sign(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
            const engine::Vec3 seen = map().camera->WorldToScreenPoint(box.center + box.extents * sign);
            // At or behind the lens a projected point no longer tells where the corner shows, so
            // one such corner gives up the whole rectangle.
            if (seen.z <= 0) return std::nullopt;
            low = glm::min(low, engine::Vec2(seen));
            high = glm::max(high, engine::Vec2(seen));
        }
        return engine::Rect{low, high - low};
    }

    /// Where the box around each mesh that an object and its children draw shows, turned as they are; none when
    /// any of it is behind the lens. With `IncludeInactive`, also what the object shows only later, such as stars.
    static std::optional<engine::Rect> DrawnOnScreen(engine::GameObject& object, engine::Search search) {
        engine::Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
        for (const engine::Ref<engine::MeshRenderer>& renderer :
             object.GetComponentsInChildren<engine::MeshRenderer>(search)) {
            if (!renderer->mesh) continue;
            const engine::Bounds box = renderer->mesh->bounds();
            for (int corner = 0; corner < 8; ++corner) {
                const engine::Vec3 sign(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
                // Turning each corner of the mesh's box keeps the outline close to a tilted part;
                // a box squared to the world's axes could be larger and report overlaps that are
                // not there.
                const engine::Vec3 seen = map().camera->WorldToScreenPoint(
                    renderer->transform().TransformPoint(box.center + box.extents * sign));
                if (seen.z <= 0) return std::nullopt;
                low = glm::min(low, engine::Vec2(seen));
                high = glm::max(high, engine::Vec2(seen));
            }
        }
        // With no mesh found the extremes never moved, low is still above high, and there is
        // nothing to report.
        if (low.x > high.x) return std::nullopt;
        return engine::Rect{low, high - low};
    }

    /// What a gate's sign reads, its digits taken from left to right.
    static std::string GateSign(int gate) {
        // Pairs sort by their first member, so keeping x in front puts the glyphs in reading order
        // whatever the order of the children.
        std::vector<std::pair<float, char>> glyphs;
        for (engine::Transform* child : map().gateObjects[gate]->transform().children()) {
            auto renderer = child->gameObject().GetComponentInChildren<engine::MeshRenderer>();
            if (!renderer || !renderer->mesh) continue;
            const auto digit = std::ranges::find(map().digits, renderer->mesh);
            // A mesh that is neither the slash nor in the digit list is some other part of the
            // gate and is passed over.
            if (renderer->mesh != map().slash && digit == map().digits.end()) continue;
            // The place in the digit list is the digit itself, so the mesh two places from the
            // start reads '2'. The slash is asked for first, since its search may have ended past
            // the last digit.
            const char glyph =
                renderer->mesh == map().slash ? '/' : static_cast<char>('0' + (digit - map().digits.begin()));
            glyphs.emplace_back(child->position().x, glyph);
        }
        std::ranges::sort(glyphs);
        std::string text;
        for (const auto& [x, glyph] : glyphs) text += glyph;
        return text;
    }
};

TEST_F(MapTest, AHundredLevelsAndNineGatesStayWithinTheDrawingBudgetAllAlongTheCarpet) {
    Arrive({});
    // Both lists are read from number 1. A missing button or gate ends the test here, since an
    // emptier map could pass the budget for the wrong reason.
    for (int level = 1; level <= 100; ++level) ASSERT_TRUE(map().levelButtonObjects[level]) << level;
    for (int gate = 1; gate <= 9; ++gate) ASSERT_TRUE(map().gateObjects[gate]) << gate;

    engine::FrameRenderer& renderer = driver().Renderer();
    engine::Transform& camera = map().camera->transform();
    // The stops are 73 apart, and the frame stepped at each lets the scene follow the camera
    // before it is drawn and counted.
    for (float depth = MapManager::CAMERA_START; depth <= MapManager::CAMERA_END; depth += 73) {
        camera.SetPosition({camera.position().x, camera.position().y, depth});
        Play("step 1");
        renderer.Draw(renderer.hasGpu());
        renderer.Finish();
        EXPECT_LT(renderer.statistics().triangles, 35'000) << "at depth " << depth;
        EXPECT_LT(renderer.statistics().drawCalls, 150) << "at depth " << depth;
    }
}

/// The map's camera paints no sky, so its ground must fill the picture from one end of the carpet to the other: past
/// the ground's edge the frame's black would show.
TEST_F(MapTest, TheGroundFillsThePictureWhereverTheCameraStands) {
    Arrive({});
    engine::FrameRenderer& renderer = driver().Renderer();
    engine::Transform& camera = map().camera->transform();
    for (float depth : {MapManager::CAMERA_START, 0.f, 400.f, MapManager::CAMERA_END}) {
        camera.SetPosition({camera.position().x, camera.position().y, depth});
        Play("step 1");
        renderer.Draw(renderer.hasGpu());
        const engine::Bitmap frame = renderer.ReadPixels();
        // Exactly 0, 0, 0 counts as uncovered, so a dark patch of ground passes while a single
        // black pixel fails the stop.
        const auto black = std::ranges::count_if(
            frame.pixels, [](engine::Pixel pixel) { return pixel.r == 0 && pixel.g == 0 && pixel.b == 0; });
        EXPECT_EQ(black, 0) << "at depth " << depth;
    }
}

TEST_F(MapTest, WhereTheCameraRestsItsLevelIsInReachAndNoLevelLiesUnderTheBottomButtons) {
    Arrive({});
    std::vector<engine::Rect> buttons;
    for (engine::Transform* button : engine::GameObject::Find("Map")->transform().Find("Bottom")->children()) {
        // The shop's hint lets taps through, and is gone once the shop or the second level has been seen.
        if (button->gameObject().name() != "ShopArrow") AddShownRects(*button, buttons);
    }
    // Without any rectangle the overlap checks below would pass with nothing tested.
    ASSERT_FALSE(buttons.empty());
    const float top = static_cast<float>(engine::Screen::height());
    const float width = static_cast<float>(engine::Screen::width());
    engine::Transform& camera = map().camera->transform();
    for (int level = 1; level <= 100; ++level) {
        const float depth = map().PlaceholderOfLevel(level)->transform().position().z;
        // Behind the level it glides to, and a little further behind one that a shut gate follows.
        for (const float behind : {67.f, 77.f}) {
            // A level at depth 300, say, is looked at from 233 and from 223, unless the clamp
            // holds the camera at an end of the carpet.
            const float stop = std::clamp(depth - behind, MapManager::CAMERA_START, MapManager::CAMERA_END);
            camera.SetPosition({camera.position().x, camera.position().y, stop});
            const std::optional<engine::Vec2> at = drive::ScreenPointOf(map().PlaceholderOfLevel(level)->gameObject());
            ASSERT_TRUE(at) << level;
            EXPECT_TRUE(MapManager::InTapBand(*at)) << "level " << level << " at " << at->y / top;
            const engine::Rect own = *PedestalOnScreen(level);
            EXPECT_TRUE(own.min().x >= 0 && own.max().x <= width) << "level " << level << " runs off the side";
            // Every level is tried, not just the one rested by, because a neighbour can slide
            // under the buttons.
            for (int other = 1; other <= 100; ++other) {
                const std::optional<engine::Rect> pedestal = PedestalOnScreen(other);
                // Pedestals wholly below or above the picture are left out: Overlap compares
                // coordinates alone and does not know where the screen ends.
                if (!pedestal || pedestal->max().y <= 0 || pedestal->min().y >= top) continue;
                for (const engine::Rect& button : buttons) {
                    EXPECT_FALSE(Overlap(*pedestal, button))
                        << "resting by level " << level << ", level " << other << " lies under a bottom button";
                }
            }
        }
    }
}

TEST_F(MapTest, NoGateHidesALevelOrItsStarsWhereverTheCameraStands) {
    Arrive({3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 2});  // an open gate, one that counts and seven far ones
    // What lies under the header's band is out of sight.
    const std::optional<engine::Rect> header =
        engine::ScreenRectOf(engine::GameObject::Find("Map")->transform().Find("Top")->gameObject());
    ASSERT_TRUE(header);
    // Screen heights grow upwards, so the header's lower edge is its min().y, and what starts
    // above that is not judged.
    const float top = header->min().y;
    engine::Transform& camera = map().camera->transform();
    for (int gate = 1; gate <= 9; ++gate) {
        ASSERT_TRUE(map().gateObjects[gate]) << gate;
        const float depth = map().PlaceholderOfGate(gate)->transform().position().z;
        // From where the gate has just come in at the bottom to where it leaves at the top.
        for (float behind = 10; behind <= 110; behind += 5) {
            // Twenty-one stops for each gate, 10 to 110 by fives; the clamp may repeat one near an
            // end of the carpet.
            camera.SetPosition({camera.position().x, camera.position().y,
                                std::clamp(depth - behind, MapManager::CAMERA_START, MapManager::CAMERA_END)});
            const std::optional<engine::Rect> sign =
                DrawnOnScreen(*map().gateObjects[gate], engine::Search::ActiveOnly);
            if (!sign || sign->max().y <= 0 || sign->min().y >= top) continue;
            // A level before the gate stands nearer the lens than the gate, and would hide the gate, not it the level.
            for (int level = gate * 10 + 1; level <= 100; ++level) {
                // The wider search takes in stars that are not shown yet, so a level passes only
                // if they too would be clear of the gate.
                const std::optional<engine::Rect> button =
                    DrawnOnScreen(*map().levelButtonObjects[level], engine::Search::IncludeInactive);
                if (!button || button->min().y >= top) continue;
                EXPECT_FALSE(Overlap(*sign, *button))
                    << "gate " << gate << " covers level " << level << " with the camera " << behind << " behind it"
                    << " at " << button->min().y / top;
            }
        }
    }
}

/// A first win's map, on a screen of some size.
class MapAfterTheFirstWin : public MapTest, public ::testing::WithParamInterface<engine::PixelSize> {};

TEST_P(MapAfterTheFirstWin, TheShopHintLiesOverNoLevelStarOrButtonAsItsArrowBobs) {
    // Chosen before the arrival, so that the map is laid out at this size from the start.
    options.size = GetParam();
    Arrive({3}, 1);
    ASSERT_TRUE(Shown("Upgrades wait in the shop!"));
    engine::Transform& mapUi = engine::GameObject::Find("Map")->transform();
    std::vector<engine::Rect> buttons;
    for (engine::Transform* button : mapUi.Find("Bottom")->children()) {
        if (button->gameObject().name() != "ShopArrow") AddShownRects(*button, buttons);
    }
    // The header's band, and the gift's tab that hangs from it.
    buttons.push_back(*engine::ScreenRectOf(mapUi.Find("Top")->gameObject()));
    buttons.push_back(
        *engine::ScreenRectOf(engine::GameObject::Find("GiftButton")->transform().Find("Gift")->gameObject()));
    // Measured once, as the camera rests; the loop below measures only the hint's pieces again.
    std::vector<std::pair<int, engine::Rect>> levels;
    for (int level = 1; level <= 100; ++level) {
        const std::optional<engine::Rect> drawn =
            DrawnOnScreen(*map().levelButtonObjects[level], engine::Search::IncludeInactive);
        if (drawn && drawn->max().y > 0 && drawn->min().y < static_cast<float>(engine::Screen::height()))
            levels.emplace_back(level, *drawn);
    }
    // With fewer levels in view the hint would be held against too little for a pass to mean much.
    ASSERT_GE(levels.size(), 4u);
    engine::Transform& hint = *mapUi.Find("Bottom/ShopArrow");
    // Over two seconds, a whole bob of the arrow.
    for (int frame = 0; frame < 120; frame += 6) {
        // Twenty samples, one every sixth frame. The pieces are measured apart, as one box round
        // the whole hint would also take in the gaps between them.
        for (std::string_view piece : {"Plate", "Tip", "Arrow"}) {
            const engine::Rect shown = *engine::ScreenRectOf(hint.Find(piece)->gameObject());
            for (const auto& [level, drawn] : levels) {
                EXPECT_FALSE(Overlap(shown, drawn)) << piece << " covers level " << level << " in frame " << frame;
            }
            for (const engine::Rect& button : buttons) {
                EXPECT_FALSE(Overlap(shown, button)) << piece << " covers a button in frame " << frame;
            }
        }
        Play("step 6");
    }
}

// The names hold only letters and digits, as in At540x960, because GoogleTest allows no
// punctuation in them but the underscore.
INSTANTIATE_TEST_SUITE_P(Screens, MapAfterTheFirstWin,
                         testing::Values(engine::PixelSize{540, 960}, engine::PixelSize{1080, 1920}),
                         [](const testing::TestParamInfo<engine::PixelSize>& size) {
                             return fmt::format("At{}x{}", size.param.x, size.param.y);
                         });

TEST_F(MapTest, NothingOfTheMapShowsThroughTheShopAsItOpensAndAllOfItIsBackOnceItCloses) {
    Arrive({3, 3});
    const auto seen = [](std::string_view path) {
        const engine::Ref<engine::Transform> object = engine::GameObject::Find("Map")->transform().Find(path);
        return engine::ScreenRectOf(object->gameObject()).has_value();
    };
    const auto gift = [] { return engine::ScreenRectOf(*engine::GameObject::Find("GiftButton")).has_value(); };
    ASSERT_TRUE(seen("Top") && seen("Bottom") && gift());
    // One frame only, since the pieces must be gone at once and not when the shop has finished
    // fading in.
    Play("tap Bottom/Shop\nstep 1");
    ASSERT_TRUE(ZefoShop::screenActive());
    EXPECT_FALSE(seen("Top") || seen("Bottom") || gift()) << "on the shop's first frame, still faint";
    Play("key back\nstep 1");
    ASSERT_FALSE(ZefoShop::screenActive());
    EXPECT_TRUE(seen("Top") && seen("Bottom") && gift());
    // This visit lasts thirty frames, so the return is also tried after the opening has run on for
    // a while.
    Play("tap Bottom/Shop\nstep 30\nkey back\nstep 1");
    EXPECT_TRUE(seen("Top")) << "a second visit";
}

TEST_F(MapTest, ADragCarriesOnAfterItsReleaseAndTheCarpetsEndsHoldTheCamera) {
    Arrive({});
    const auto depth = [] { return map().cameraDepth(); };
    const float start = depth();
    // The numbers are the start, the end and the frames: from height 700 to 300 in ten. Heights
    // grow upwards, so the finger goes down and the camera moves forward.
    Play("drag 270 700 270 300 10");
    const float released = depth();
    ASSERT_GT(released, start + 1) << "a drag down the screen moves on along the carpet";
    Play("step 20");
    EXPECT_GT(depth(), released + 1) << "no inertia after the release";
    // Ten seconds let the glide end; the second after it must then change nothing.
    Play("step 600");
    const float settled = depth();
    Play("step 60");
    EXPECT_FLOAT_EQ(depth(), settled);

    // Thirty quick drags are meant to overrun the carpet. The check for being within 50 of the end
    // proves that they got there; the upper limit alone would also pass on a camera that never
    // moved.
    for (int drags = 0; drags < 30; ++drags) Play("drag 270 900 270 100 4");
    Play("step 300");
    EXPECT_LE(depth(), MapManager::CAMERA_END);
    EXPECT_GT(depth(), MapManager::CAMERA_END - 50);
    for (int drags = 0; drags < 30; ++drags) Play("drag 270 100 270 900 4");
    Play("step 300");
    EXPECT_GE(depth(), MapManager::CAMERA_START);
}

/// A map at rest on the next level to play, on a screen of some size.
class MapAtRest : public MapTest, public ::testing::WithParamInterface<std::tuple<engine::PixelSize, int>> {};

TEST_P(MapAtRest, APressThatStraysScrollsTheMapAndOpensNoLevelEvenOneItStartsOn) {
    const auto [size, level] = GetParam();
    options.size = size;
    // For level 4 this is three stars on each of levels 1 to 3, with level 3 just played, so the
    // camera comes to rest by the level to be pressed.
    Arrive(std::vector<int>(level - 1, 3), level - 1);
    Play("step 300");
    const engine::Vec2 on = *drive::ScreenPointOf(map().PlaceholderOfLevel(level)->gameObject());
    ASSERT_TRUE(MapManager::InTapBand(on));
    // The slop is a share of the screen's width, so it is turned into pixels for each size; 0.7 of
    // it must still open the level and 1.5 must not.
    const float slop = engine::Input::kScrollSlop * static_cast<float>(size.x);
    const float phonePixel = static_cast<float>(size.x) / engine::Screen::kDefaultWidth;
    struct Case {
        engine::Vec2 by;
        int frames;
        bool opens;
    };
    // A third of a second, as a thumb scrolls; and a tap, a slip and a hold that stay within the slop.
    for (const auto& [by, frames, opens] :
         {Case{{0, 0}, 0, true}, Case{{0, slop * 0.7f}, 20, true}, Case{{slop * 0.7f, 0}, 40, true},
          Case{{0, slop * 1.5f}, 20, false}, Case{{0, 100 * phonePixel}, 20, false},
          Case{{0, 200 * phonePixel}, 20, false}, Case{{0, -100 * phonePixel}, 20, false},
          Case{{100 * phonePixel, 0}, 20, false}}) {
        const std::string press =
            frames == 0 ? fmt::format("tap {} {}", on.x, on.y)
                        : fmt::format("drag {} {} {} {} {}", on.x, on.y, on.x + by.x, on.y + by.y, frames);
        // Kept to put the camera back after each case: a scroll moves it, and the next press aims
        // at the same point of the screen.
        const engine::Vec3 rest = map().camera->transform().position();
        Play(press + "\nstep 60");
        const bool opened = engine::FindObjectOfType<StartLevelScreen>()->isShown();
        EXPECT_EQ(opened, opens) << press;
        if (opened) {
            EXPECT_TRUE(Shown(fmt::format("Level {} - ", level))) << press;
        }
        // An opened briefing has to be closed first, and the long step lets a glide run out, which
        // could otherwise carry the camera off its restored place.
        Play(opened ? "key back\nstep 200" : "step 200");
        map().camera->transform().SetPosition(rest);
        Play("step 2");
    }
}

// Two sizes by two levels make four runs. Level 27 lies behind the first two gates, level 4 before
// any.
INSTANTIATE_TEST_SUITE_P(Screens, MapAtRest,
                         testing::Combine(testing::Values(engine::PixelSize{540, 960}, engine::PixelSize{1080, 1920}),
                                          testing::Values(4, 27)),
                         [](const auto& param) {
                             const engine::PixelSize size = std::get<0>(param.param);
                             return fmt::format("Level{}At{}x{}", std::get<1>(param.param), size.x, size.y);
                         });

// The stars come from a played run here and not from Arrive, so the win itself must store them.
// Level 3 must stay shut, since one win opens only the level after it.
TEST_F(MapTest, AWinAnimatesItsStarsAndOpensTheNextLevel) {
    ComeBackWithACharacter();
    Play("campaign 1\nstep 200");
    EXPECT_EQ(player().starsForGateAnimation(1), Objective::kAllStars);
    EXPECT_EQ(map().lastFoundLevel, 2);
    EXPECT_TRUE(map().PlaceholderOfLevel(2)->isUnlocked);
    EXPECT_FALSE(map().PlaceholderOfLevel(3)->isUnlocked);

    Play("tap Level2\nwait-text Play");
    EXPECT_TRUE(Shown("Level 2"));
    EXPECT_TRUE(Shown("arrow keys"));
}

// Ten levels at three stars make 30, of which the panel counts the 20 that the gate asks for. The
// turned key is checked in the stored state, on the gate and on level 11, the first one behind it.
TEST_F(MapTest, EnoughStarsEarnTheKeyThatOpensTheGate) {
    Arrive(std::vector<int>(10, 3));
    ASSERT_TRUE(Shown("Turn the key"));
    EXPECT_TRUE(Shown("20/20")) << "thirty stars won, of the twenty it asks for";
    Play("tap Turn the key\nstep 120");
    EXPECT_TRUE(player().isGateAlreadyUnlocked(1));
    EXPECT_TRUE(map().PlaceholderOfGate(1)->isUnlocked);
    EXPECT_TRUE(map().PlaceholderOfLevel(11)->isUnlocked);
    EXPECT_FALSE(Shown("Turn the key"));
    EXPECT_EQ(GateSign(1), "20");
}

// Ten levels at one star give 10 of 20, so only buying opens gate 1. The first attempt must end in
// the shop with nothing bought; the second, with the price in hand, must open the gate.
TEST_F(MapTest, AGateShortOfStarsOpensForEdgarsOrSendsThePlayerToBuySome) {
    Arrive(std::vector<int>(10, 1));
    EXPECT_FALSE(map().PlaceholderOfLevel(11)->isUnlocked);
    TapGate(1);
    Play("step 30");
    ASSERT_TRUE(Shown("10/20"));
    Play("tap Open for 20\nstep 60");
    EXPECT_TRUE(ZefoShop::screenActive()) << "without Edgars, the shop's store";
    EXPECT_FALSE(player().IsGateUnlockedWithRazez(1));

    // The back key leaves the shop only; the gate's panel is still there, so its button can be
    // tapped again without another tap on the gate.
    Play("key back\nstep 60");
    Fetch<data::CurrencyStateModel>()->IncreaseCurrency("HARD", 25);
    // Read after the 25 are added, so the difference is the price alone, whatever the player had
    // before.
    const int before = Edgars();
    Play("tap Open for 20\nstep 60");
    EXPECT_EQ(before - Edgars(), 20);
    EXPECT_TRUE(player().IsGateUnlockedWithRazez(1));
    EXPECT_TRUE(map().PlaceholderOfLevel(11)->isUnlocked);
    EXPECT_FALSE(Shown("Open for 20"));
    EXPECT_EQ(GateSign(1), "20") << "an open gate shows only what it asked for";
}

TEST_F(MapTest, AGateSignCountsTheStarsTowardsItOnceItsGroupHasOne) {
    // Thirty stars from the first group and 2 from level 11 make 32 of the 40 that gate 2 asks
    // for: the sum runs on from group to group.
    Arrive({3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 2});
    EXPECT_EQ(GateSign(1), "20") << "opened by stars";
    EXPECT_EQ(GateSign(2), "32/40");
    EXPECT_EQ(GateSign(3), "60") << "no star in its group yet";
}

TEST_F(MapTest, AMapBoxLeftUnopenedStaysOnItsLevel) {
    Arrive(std::vector<int>(4, 3));
    // With four levels won, level 5 is next, and its box comes before its briefing: the tap brings
    // up the reveal.
    ASSERT_TRUE(map().HasLevelMysteryBox(5));
    Play("tap Level5\nstep 60");
    ASSERT_TRUE(UnlockScreen::screenActive());
    Play("key back\nstep 60");
    // The stored flag, the map's answer and the level's own mark must all still agree, or the box
    // would be lost unopened.
    EXPECT_FALSE(player().IsMysteryBoxOpened(5));
    EXPECT_TRUE(map().HasLevelMysteryBox(5));
    EXPECT_TRUE(map().PlaceholderOfLevel(5)->holdsMysteryBox());

    const int coins = Fetch<data::CurrencyStateModel>()->GetCurrencyAmount("SOFT");
    // The first tap only brings up the reveal; the second, at the middle of a 540 by 960 screen,
    // opens the box.
    Play("tap Level5\nstep 60\ntap 270 480\nstep 240");
    EXPECT_TRUE(player().IsMysteryBoxOpened(5));
    EXPECT_FALSE(map().PlaceholderOfLevel(5)->holdsMysteryBox());
    EXPECT_GE(Fetch<data::CurrencyStateModel>()->GetCurrencyAmount("SOFT") - coins, 5000);
}

TEST_F(MapTest, TheSecondLevelsFirstBriefingExplainsItselfOnceAndLeadsToPlay) {
    options.engine.development = true;  // for the briefing's developer key, which tells whether it would
    Arrive({3});
    // The key writes to the log whether the lesson would play now, asked here before level 2 is
    // opened for the first time.
    Play("key c\nstep 1");
    EXPECT_THAT(Log(), testing::HasSubstr("Tutorial should play"));
    ASSERT_TRUE(Shown("Upgrades wait in the shop!"));
    EXPECT_TRUE(ZefoShop::instance()->tutorialMode());
    Play("tap Level2\nwait-text Play\nstep 5");
    TutorialStartLevel& overlay = *engine::FindObjectOfType<StartLevelScreen>()->tutorial();
    EXPECT_TRUE(player().finishedTutorialLevelTwo()) << "stored when shown, so that it shows once";
    // This tap comes too early and must be ignored, so canTap() stays true. After forty more
    // frames the same tap is taken and moves the lesson on.
    Play("tap 270 480\nstep 5");
    EXPECT_TRUE(overlay.canTap()) << "the tap that opened the level must not skip the first step";
    Play("step 40\ntap 270 480\nstep 10");
    EXPECT_FALSE(overlay.canTap());
    ASSERT_TRUE(Shown("Tap Play"));
    // Absent before the second key press and present after it, so the line in the log must come
    // from that press.
    EXPECT_THAT(Log(), testing::Not(testing::HasSubstr("no need for tutorial")));
    Play("key c\nstep 1");
    EXPECT_THAT(Log(), testing::HasSubstr("no need for tutorial"));

    // Two separate checks follow: the overlay must go away with its briefing, and it must not
    // return when the briefing is opened again.
    Play("key back\nstep 20");
    EXPECT_FALSE(Shown("Tap Play")) << "the overlay stayed over the map";
    Play("tap Level2\nwait-text Play\nstep 20");
    EXPECT_FALSE(Shown("Tap Play")) << "a second time";
    Play("tap Play\nwait-scene Game");
}

/// Back on the map after a first win on the fourth level, one of those that ask for a rating.
class RatingAfterAWin : public MapTest, public ::testing::WithParamInterface<std::string_view> {};

TEST_P(RatingAfterAWin, EachAnswerTakesThePromptAwayAndGivesTheMapBack) {
    Arrive({3, 3, 3, 3}, 4);
    ASSERT_TRUE(Shown("Loving the spotlight?"));
    Play(fmt::format("{}\nstep 60", GetParam()));
    EXPECT_FALSE(Shown("Loving the spotlight?"));
    // The text could vanish while its panel still lay over the map, so the panel is looked for as
    // well.
    EXPECT_FALSE(engine::GameObject::Find("RateUsPanel"));
    // Level 5 carries an unopened box, so a tap that reaches the map brings up the reveal.
    Play("step 120\ntap Level5\nstep 60");
    EXPECT_TRUE(UnlockScreen::screenActive()) << "the map takes no taps";
}

INSTANTIATE_TEST_SUITE_P(Answers, RatingAfterAWin, ::testing::Values("tap Later", "tap Rate", "key back"));

TEST_F(MapTest, AButtonThatClosesAPanelOrAVideoDoesNotOpenTheLevelUnderIt) {
    struct Case {
        std::string_view open, close;
    };
    Arrive({});
    // A video or an advert is on no back-key stack: the device shows it over the game.
    for (const auto [open, close] :
         {Case{"key back", "Stay"},
          Case{"step 120\ntap Bottom/ButtonFreeVideo\nwait-text Collect reward", "Collect reward"},
          Case{"restart\nwait-scene Map\nwait-text Keep playing", "Keep playing"}}) {
        Play(fmt::format("{}\nstep 30", open));
        // The camera is brought to where the first level lies just under the button.
        const engine::Vec2 button = drive::PointToTap(close);
        // Fetched inside the loop because the last case restarts the game, and a camera taken
        // before that would belong to the old map.
        engine::Transform& camera = map().camera->transform();
        // Tries 120 depths, half a unit apart, and keeps the one that puts level 1 closest in
        // height to the button. The first distance is larger than any on the screen, so the first
        // point found replaces it.
        float best = MapManager::CAMERA_START, nearest = 1e9f;
        for (float depth = MapManager::CAMERA_START; depth < MapManager::CAMERA_START + 60; depth += 0.5f) {
            camera.SetPosition({camera.position().x, camera.position().y, depth});
            const auto at = drive::ScreenPointOf(map().PlaceholderOfLevel(1)->gameObject());
            if (at && std::abs(at->y - button.y) < nearest)
                std::tie(best, nearest) = std::tuple(depth, std::abs(at->y - button.y));
        }
        camera.SetPosition({camera.position().x, camera.position().y, best});
        // Outside the band the map would ignore the tap anyway, and the test would prove nothing.
        ASSERT_TRUE(MapManager::InTapBand(button)) << close;

        Play(fmt::format("tap {}\nstep 30", close));
        EXPECT_FALSE(Shown(close)) << close;
        EXPECT_FALSE(engine::FindObjectOfType<StartLevelScreen>()->isShown()) << close;
    }
}

TEST_F(MapTest, TheBalancesFollowWhateverPaysOrCharges) {
    Arrive({});
    auto currencies = Fetch<data::CurrencyStateModel>();
    // What grows counts up for a second; what falls is written at once.
    currencies->IncreaseCurrency("SOFT", 1234 - currencies->GetCurrencyAmount("SOFT"));
    currencies->IncreaseCurrency("HARD", 7 - Edgars());
    Play("step 2");
    EXPECT_FALSE(Shown("1,234"));
    Play("step 60");
    EXPECT_TRUE(Shown("1,234"));
    EXPECT_TRUE(Shown("7"));
    // 1,234 less 234 is 1,000, and it must show within two frames, the same span in which the
    // growing balance had not yet arrived.
    currencies->DecreaseCurrency("SOFT", 234);
    Play("step 2");
    EXPECT_TRUE(Shown("1,000"));
}

TEST_F(MapTest, AGrownBalanceCountsUpInGroupsWithASparkleOnceNoPanelCoversIt) {
    Arrive({});
    auto currencies = Fetch<data::CurrencyStateModel>();
    currencies->IncreaseCurrency("SOFT", 688 - currencies->GetCurrencyAmount("SOFT"));
    Play("step 90");
    engine::Transform& coins = engine::FindObjectOfType<CurrencyPanels>()->transform();
    const engine::Text& amount = *coins.Find("Coins/Amount")->gameObject().GetComponent<engine::Text>();
    const engine::ParticleSystem& sparkle =
        *coins.Find("Coins/Icon/Sparkle")->gameObject().GetComponent<engine::ParticleSystem>();
    ASSERT_EQ(amount.text(), "688");

    Play("tap Settings\nstep 30");
    currencies->IncreaseCurrency("SOFT", 7500);
    // Ninety frames outlast the count of about a second, so one that ran unseen behind the
    // settings would have changed the text by now.
    Play("step 90");
    EXPECT_EQ(amount.text(), "688") << "the settings cover it";
    EXPECT_FALSE(sparkle.isPlaying());

    Play("key back");
    std::vector<std::string> counted;
    bool sparkled = false;
    // One frame at a time, so that each text on the way to 688 + 7,500 = 8,188 is caught; the
    // limit of 120 frames ends the loop if that is never reached.
    for (int frame = 0; frame < 120 && amount.text() != "8,188"; ++frame) {
        Play("step 1");
        if (amount.text() == "688") continue;
        // Asked once, on the first changed frame, because the sparkle has to start with the count
        // and not after it.
        if (counted.empty()) sparkled = sparkle.isPlaying();
        counted.push_back(amount.text());
    }
    EXPECT_TRUE(sparkled);
    ASSERT_FALSE(counted.empty());
    EXPECT_EQ(counted.back(), "8,188");
    // At sixty frames a second a full count gives about 60 texts; 50 leaves some room and still
    // rules out a jump.
    EXPECT_GE(counted.size(), 50U) << "about a second";
    // One to three digits, then groups of a comma and three digits, over the whole text: 1,234
    // passes, 1234 and 12,34 do not.
    const std::regex grouped(R"(\d{1,3}(,\d{3})*)");
    for (const std::string& text : counted) EXPECT_TRUE(std::regex_match(text, grouped)) << text;
}

TEST_F(MapTest, TheBackKeyClosesEveryPanelEvenWithTheGameFrozen) {
    Arrive({3});
    // With the scale at zero scaled time stands still, so a panel whose movement waited on it
    // would neither open nor close in forty frames.
    engine::Time::SetTimeScale(0);
    struct Case {
        std::string_view open, shows;
    };
    // The last row opens with the back key itself: with the earlier panels closed it has nothing
    // to shut and asks about quitting, and a second press must take that question away.
    for (const Case& panel : {Case{"tap Top/Settings", "Privacy policy"},
                              {"tap Bottom/Friends", "Friends"},
                              {"tap Level2", "Play"},
                              {"key back", "Quit the game now"}}) {
        Play(fmt::format("{}\nstep 40", panel.open));
        ASSERT_TRUE(Shown(panel.shows)) << panel.open;
        Play("key back\nstep 40");
        EXPECT_FALSE(Shown(panel.shows)) << panel.open;
    }
}

}  // namespace
}  // namespace glitzway::screens
