#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace glitzway::data {

/// A named place in the application at which adverts and popups are asked for. It is a value: two locations of one
/// name, in the same letter case, are the same location.
class ApplicationLocation {
public:
    ApplicationLocation() = default;
    /// A location that `Events` does not list.
    explicit ApplicationLocation(std::string_view name) : _name(name) {}

    /// The location of that name, which is listed from then on.
    static ApplicationLocation NameToEvent(std::string_view name);
    static std::vector<ApplicationLocation> Events();

    static ApplicationLocation AppLoaded() { return ApplicationLocation("sessionStart"); }
    static ApplicationLocation MoreApps() { return ApplicationLocation("moreApps"); }
    static ApplicationLocation MoreAppsInSeries() { return ApplicationLocation("MoreAppsInSeries"); }
    static ApplicationLocation Terminated() { return ApplicationLocation("SessionEnded"); }
    static ApplicationLocation SceneStart() { return ApplicationLocation("SceneStart"); }
    static ApplicationLocation SceneEnd() { return ApplicationLocation("SceneEnd"); }
    static ApplicationLocation FocusGained() { return ApplicationLocation("FocusGained"); }
    static ApplicationLocation FocusLost() { return ApplicationLocation("FocusLost"); }
    static ApplicationLocation GameOver() { return ApplicationLocation("GameOver"); }
    static ApplicationLocation LevelStart() { return ApplicationLocation("LevelStart"); }
    static ApplicationLocation LevelEnd() { return ApplicationLocation("LevelEnd"); }
    static ApplicationLocation GameStart() { return ApplicationLocation("GameStart"); }
    static ApplicationLocation RewardedAds() { return ApplicationLocation("RewardedAds"); }
    static ApplicationLocation Interstitial() { return ApplicationLocation("interstitial"); }
    static ApplicationLocation BannerAds() { return ApplicationLocation("BannerAds"); }
    static ApplicationLocation SceneTransitions() { return ApplicationLocation("sceneTransitions"); }

    const std::string& Name() const { return _name; }
    const std::string& ToString() const { return _name; }
    auto operator<=>(const ApplicationLocation&) const = default;

private:
    std::string _name;
};

}  // namespace glitzway::data
