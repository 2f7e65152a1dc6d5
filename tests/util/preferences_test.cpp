/*
 * Checks that stored preferences keep their type and survive a refused write, using a temporary
 * folder as the store.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/base/application.h"
#include "engine/base/statics.h"
#include "support/temp_folder.h"
#include "util/preferences/zefo_player_prefs.h"

namespace glitzway::util {
namespace {

using namespace ZefoPlayerPrefs;

TEST(PlayerPrefs, KeepsTypesApartAndDropsAWriteThatTheStoreRefuses) {
    tests::TempFolder folder;
    engine::Application::Configure({.dataFolder = folder.path()});

    SetValue("name", "Vera");
    SetValue("flag", 2);
    SetValue("volume", 0.5f);
    // NaN is refused, and the 0.5 written before stays.
    SetValue("volume", NAN);

    EXPECT_EQ(GetValue("name", ""), "Vera");
    // The stored 2 is found, so the default true is not used, yet it does not read as true.
    EXPECT_FALSE(GetValue("flag", true));
    EXPECT_TRUE(GetValue("missing", true));
    EXPECT_EQ(GetValue("volume", 1.f), 0.5f);
    engine::ResetStatics();
}

}  // namespace
}  // namespace glitzway::util
