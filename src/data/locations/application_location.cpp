/*
 * Keeps one shared list of the known locations. It starts with the built-in ones and grows when
 * NameToEvent meets a new name.
 */
#include "data/locations/application_location.h"

#include <algorithm>

#include "engine/base/statics.h"

namespace glitzway::data {
namespace {

// A factory added to the class must also be entered here for its location to be listed from the
// start.
struct Registry {
    using Location = ApplicationLocation;

    std::vector<Location> locations{
        Location::AppLoaded(),   Location::MoreApps(),     Location::MoreAppsInSeries(), Location::Terminated(),
        Location::SceneStart(),  Location::SceneEnd(),     Location::FocusGained(),      Location::FocusLost(),
        Location::GameOver(),    Location::LevelStart(),   Location::LevelEnd(),         Location::GameStart(),
        Location::RewardedAds(), Location::Interstitial(), Location::BannerAds(),        Location::SceneTransitions()};
};

}  // namespace

ApplicationLocation ApplicationLocation::NameToEvent(std::string_view name) {
    std::vector<ApplicationLocation>& locations = engine::Static<Registry>().locations;
    ApplicationLocation location(name);
    // Names are compared exactly: asking for "Shop" twice adds one entry, and "shop" then adds
    // another.
    if (std::ranges::count(locations, location) == 0) locations.push_back(location);
    return location;
}

std::vector<ApplicationLocation> ApplicationLocation::Events() {
    return engine::Static<Registry>().locations;
}

}  // namespace glitzway::data
