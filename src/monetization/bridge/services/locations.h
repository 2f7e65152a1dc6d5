#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "monetization/bridge/ovra_service.h"

namespace glitzway::monetization {

/// The bits of a location's status.
namespace LocationMgrAttributes {
inline constexpr std::int64_t LOCATION_MGR_ATTR_NO_SOURCE = 0;
inline constexpr std::int64_t LOCATION_MGR_ATTR_SOURCE_EXIST = 1;
inline constexpr std::int64_t LOCATION_MGR_ATTR_PLAYING_MUSIC = 2;
}  // namespace LocationMgrAttributes

/// Full-screen adverts and the app shelf, at named places of the game. What becomes of one that is shown arrives as
/// events of `OvraEventSystem`, on later frames.
class IOvraLocationManagerService : public IOvraService {
public:
    /// Answers the status, which is 0 when there is nothing to show.
    virtual std::int64_t Show(const std::string& location) = 0;
    virtual std::int64_t LocationStatus(const std::string& location) = 0;
    bool IsLocationReady(const std::string& location) { return LocationStatus(location) != 0; }
    virtual bool IsViewVisible() = 0;
    /// The player has reached this place.
    virtual void ReportLocation(const std::string& location) = 0;
    virtual std::optional<std::string> GetLocations() = 0;
    virtual void LevelOfFirstPopupStatus(bool enabled) = 0;
};

std::unique_ptr<IOvraService> CreateOvraLocationManagerService();

}  // namespace glitzway::monetization
