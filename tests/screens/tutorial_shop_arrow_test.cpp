/*
 * Checks when the map's arrow to the shop shows and when it goes. Each test first writes level
 * results straight into the player's stored state, then loads a fresh map and looks at the arrow
 * together with the shop's tutorial mode. The later tests go on from there by visiting the shop,
 * restarting the game or dragging the map.
 */
#include "screens/briefing/tutorial_shop_arrow.h"

#include <gtest/gtest.h>

#include "engine/base/text.h"
#include "presentation/loading/level_loader.h"
#include "screens/map/map_manager.h"
#include "screens/reveals/unlock_screen.h"
#include "screens/shop/zefo_shop.h"
#include "support/fetch.h"
#include "support/game_test.h"

namespace glitzway::screens {
namespace {

using tests::Fetch;

class ShopArrow : public tests::GameTest {
protected:
    ShopArrow() { ComeBackWithACharacter(); }

    // Records a result without playing the level. Zero stars still make the level count as played,
    // which the last case of the first test relies on.
    static void Played(const std::string& level, int stars) {
        data::LevelStateData result{.id = level};
        result.progress.push_back(data::GameElementData::CreateState("OBJECTIVE_STARS", stars));
        Fetch<data::LevelStateModel>()->SetLevel(result);
    }

    /// Whether the arrow shows on a fresh map, and whether that map's shop then opens with its tutorial.
    std::pair<bool, bool> OnTheMap() {
        presentation::LevelLoader::LoadMap();
        // The Load scene is waited for first because a map may be active already, and waiting for
        // Map alone could then be met by the old one.
        Play("wait-scene Load\nwait-scene Map\nstep 30");
        engine::Ref<engine::GameObject> arrow = engine::GameObject::Find("ShopArrow");
        const bool shown = arrow && arrow->transform().Find("Arrow")->gameObject().activeInHierarchy();
        return {shown, ZefoShop::instance() && ZefoShop::instance()->tutorialMode()};
    }
};

TEST_F(ShopArrow, ShowsOnceTheLevelBeforeHasAStarUntilItsLevelIsPlayedOrItsStepDone) {
    Play("wait-scene Map\nstep 30");
    EXPECT_EQ(OnTheMap(), std::pair(false, false)) << "nothing won yet";
    Played("1", 0);
    EXPECT_EQ(OnTheMap(), std::pair(false, false)) << "level 1 without a star";
    Played("1", 2);
    EXPECT_EQ(OnTheMap(), std::pair(true, true));
    Fetch<runner::PlayerStateModel>()->SetFinishedTutorialLevelTwo(true);
    EXPECT_EQ(OnTheMap(), std::pair(false, false)) << "its step is done";
    // Taken back so that the played level 2 is the only thing left that can hide the arrow.
    Fetch<runner::PlayerStateModel>()->SetFinishedTutorialLevelTwo(false);
    Played("2", 0);
    EXPECT_EQ(OnTheMap(), std::pair(false, false)) << "level 2 has been played";
}

TEST_F(ShopArrow, GoesOnceTheShopItPointsAtHasBeenVisitedAndNotBefore) {
    Played("1", 3);
    ASSERT_EQ(OnTheMap(), std::pair(true, true));
    const auto shown = [] {
        return engine::GameObject::Find("ShopArrow")->transform().Find("Plate")->gameObject().activeInHierarchy();
    };
    const auto restart = [this] { Play("restart\nwait-scene Map\nwait-text Keep playing\ntap Keep playing\nstep 60"); };
    // Unlock screens may lie over the map after the stars won, so they are closed one by one. The
    // limit of ten keeps a screen that will not close from looping for ever.
    for (int reveals = 0; UnlockScreen::screenActive() && reveals < 10; ++reveals) Play("key back\nstep 60");
    ASSERT_TRUE(shown());
    restart();
    // Sets the baseline: since a restart by itself keeps the arrow, its absence further down must
    // come from the visit to the shop.
    ASSERT_TRUE(shown()) << "a restart alone";
    Play("tap Bottom/Shop\nstep 60");
    ASSERT_TRUE(ZefoShop::screenActive());
    Play("key back\nstep 60");
    ASSERT_FALSE(ZefoShop::screenActive());
    EXPECT_FALSE(shown()) << "it would only lie over the levels";
    EXPECT_FALSE(ZefoShop::instance()->tutorialMode());
    restart();
    EXPECT_FALSE(shown()) << "nor after a restart";
    EXPECT_FALSE(ZefoShop::instance()->tutorialMode());
}

TEST_F(ShopArrow, LeavesWhileTheMapIsAwayFromWhereItRestsAndComesBackThere) {
    Played("1", 3);
    ASSERT_EQ(OnTheMap(), std::pair(true, true));
    for (int reveals = 0; UnlockScreen::screenActive() && reveals < 10; ++reveals) Play("key back\nstep 60");
    Play("step 120");
    // Reads the words on the screen instead of an object's active flag, so it holds for what the
    // player can see.
    const auto shown = [this] { return engine::Contains(Play("texts"), "Upgrades wait in the shop!"); };
    ASSERT_TRUE(shown()) << "at rest";
    // Dragged down, the map would bring the next levels' buttons under it.
    Play("drag 270 400 270 700 30\nstep 30");
    EXPECT_FALSE(shown()) << "the map is away";
    const auto map = engine::FindObjectOfType<MapManager>();
    // Only the depth is set, straight to the resting value; dragging back by hand might stop a
    // little short of it.
    engine::Vec3 at = map->camera->transform().position();
    at.z = map->restingDepth();
    map->camera->transform().SetPosition(at);
    Play("step 30");
    EXPECT_TRUE(shown()) << "back at rest";
}

}  // namespace
}  // namespace glitzway::screens
