#pragma once

#include <string>
#include <string_view>

#include "engine/resources/asset.h"

namespace glitzway::core {

namespace KeshConstants {
/// The scheme and host of the public storage that remote images come from.
inline constexpr std::string_view StorageServer = "http://stand-in.invalid";
}  // namespace KeshConstants

/// The framework's switches, set when the application is built.
class KeshSettingsData : public engine::Asset {
public:
    /// The asset "KeshSettingsData", or these defaults when there is none.
    static KeshSettingsData& Instance();

    /// Whether the editor may talk to the game server.
    bool IsConnectionEnabled = true;
    bool SocialScoreRefreshCoolDownEnabled = true;
    /// Whether a development build shows the debug overlay.
    bool IsDebugEnabled = true;
    bool IsRewardSystemEnabled = true;
    bool isEventSystemEnabled = true;
    bool IsShowingSessionStartInEditor = false;

    bool IsCoreLoggerEnabled() const { return _isCoreLoggerEnabled; }
    /// Switches the logger as well, which loading the asset does not.
    void SetIsCoreLoggerEnabled(bool enabled);

    void Describe(engine::Fields& fields) override;
    std::string ToString() const;

private:
    bool _isCoreLoggerEnabled = false;
};

}  // namespace glitzway::core
