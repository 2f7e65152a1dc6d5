/*
 * Builds the two objects through which the game asks for adverts: one for named locations, the
 * other for rewarded videos. A show repeats the readiness check before it opens a sheet, so a game
 * that skips the question gets the same answer. The open sheet is kept in a member, and either
 * kind of sheet blocks both kinds until it is gone. What happens to a sheet is told through posted
 * messages.
 */
#include <algorithm>

#include <nlohmann/json.hpp>

#include "standin/sdk/house_video.h"
#include "standin/sdk/stand_in_sdk.h"

namespace glitzway::standin {
namespace {

using namespace engine;
using std::string;

constexpr std::int64_t kNotReady = 0;
/// It has something to show, and the game's music must pause for it.
constexpr std::int64_t kReady = 3;

constexpr const char* kSessionStart = "sessionStart";
constexpr const char* kAppShelf = "moreApps";
constexpr const char* kVideo = "video";

bool Lists(const std::vector<string>& names, const string& name) {
    return std::ranges::count(names, name) > 0;
}

}  // namespace

JavaObject StandInSdk::MakeLocations() {
    return JavaObject("Locations")
        .Define("isLocationReady", [this](const string& location) { return StatusOf(location); })
        .Define("show", [this](const string& location) { return Show(location); })
        .Define("isViewVisible", [this] { return bool(_advert); })
        .Define("getLocations", [] { return fmt::format("{};sceneTransitions;{}", kSessionStart, kAppShelf); })
        .Define("reportLocation", [](const string&) {})
        .Define("levelOfFirstPopupStatus", [](bool) {});
}

// With adverts removed, "moreApps" can still answer 3, while "sessionStart" and the other
// locations answer 0.
std::int64_t StandInSdk::StatusOf(const string& location) const {
    if (_advert || _video || Lists(_settings->unready, location)) return kNotReady;
    if (location == kSessionStart && _sessionStartShown) return kNotReady;
    return _adsRemoved && location != kAppShelf ? kNotReady : kReady;
}

std::int64_t StandInSdk::Show(const string& location) {
    if (StatusOf(location) == kNotReady) return kNotReady;
    // This comes before the failing case, so a session start that fails is also used up and is not
    // ready a second time.
    if (location == kSessionStart) _sessionStartShown = true;

    // The closing callback runs after this method has returned, so it captures its own copy of the
    // text.
    const string message = JsonText({{"location", location}, {"attributes", kReady}});
    if (Lists(_settings->failing, location)) {
        Post("OnShownFailed", message);
    } else {
        _advert = SystemSheet::Open(location == kAppShelf ? "StandIn/AppShelf" : "StandIn/HouseAdvert",
                                    {this, [this, message](const string&) { Post("OnClosed", message); }});
        Post("OnShown", message);
    }
    return kReady;
}

JavaObject StandInSdk::MakeVideos() {
    return JavaObject("Videos")
        .Define("isAdReady", [this] { return IsVideoReady(); })
        .Define("isAdPlaying", [this] { return bool(_video); })
        .Define("showAd", [this] { return ShowVideo(); });
}

bool StandInSdk::IsVideoReady() const {
    return !_advert && !_video && !Lists(_settings->unready, kVideo);
}

bool StandInSdk::ShowVideo() {
    if (!IsVideoReady() || Lists(_settings->failing, kVideo)) return false;
    // Any choice but `kWatched` means no reward. The verdict is posted before the message that the
    // video has closed.
    auto closed = [this](const string& choice) {
        Post(choice == HouseVideo::kWatched ? "OnRewardedAdShouldReward" : "OnRewardedAdShouldNotReward");
        Post("OnRewardedAdDidClose");
    };
    _video = SystemSheet::Open("StandIn/HouseVideo", {this, closed});
    Post("OnRewardedAdWillShow");
    return true;
}

}  // namespace glitzway::standin
