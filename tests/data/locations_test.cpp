/*
 * Checks that looking up a location by name is case-sensitive, and that an unknown name joins the
 * shared list of events once.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "data/locations/application_location.h"
#include "support/engine_test.h"

namespace glitzway::data {
namespace {

class Locations : public tests::EngineTest {};

TEST_F(Locations, ANameFindsItsLocationInItsOwnCaseAndAnyOtherIsListedFromThenOn) {
    const auto listed = [](const ApplicationLocation& location) {
        return std::ranges::count(ApplicationLocation::Events(), location);
    };
    EXPECT_EQ(ApplicationLocation::Events().size(), 16u);
    EXPECT_EQ(ApplicationLocation::NameToEvent("interstitial"), ApplicationLocation::Interstitial());
    EXPECT_EQ(ApplicationLocation::Events().size(), 16u) << "a known name adds nothing";

    const ApplicationLocation capitalised = ApplicationLocation::NameToEvent("Interstitial");
    EXPECT_NE(capitalised, ApplicationLocation::Interstitial());
    EXPECT_EQ(listed(capitalised), 1);
    // The second lookup must find the entry that the first one added, so the list grows from 16 to
    // 17 and not to 18.
    ApplicationLocation::NameToEvent("Interstitial");
    EXPECT_EQ(ApplicationLocation::Events().size(), 17u);
    EXPECT_EQ(listed(ApplicationLocation("nowhere")), 0) << "a location made by hand is not listed";
}

}  // namespace
}  // namespace glitzway::data
