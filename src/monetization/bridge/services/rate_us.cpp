/*
 * Counts satisfaction points against a threshold and a cool-down to decide whether a rating prompt
 * is due. The two point methods first check for a new app version, then raise the count and answer
 * through IsDue. ShouldShowRateUs makes the same test and zeroes the count on a yes, while Show
 * records the time that the cool-down is measured from. The opt-out, the last display time and the
 * counted version are kept in Preferences, and the limits come from the local configuration.
 */
#include "monetization/bridge/services/rate_us.h"

#include "engine/base/time.h"
#include "engine/java/java.h"
#include "engine/storage/preferences.h"
#include "monetization/bridge/ovra_mgr.h"
#include "monetization/bridge/support/ovra_utils.h"

namespace glitzway::monetization {
namespace {

using namespace engine;

constexpr std::string_view kNeverShowKey = "neverShow";
constexpr std::string_view kPointsKey = "satisfactionPoints";
constexpr std::string_view kLastDisplayedKey = "lastDisplayed";
constexpr std::string_view kVersionKey = "lastUpdatedVersion";

int Setting(std::string_view key) {
    return static_cast<int>(OVRAMgr::Instance().LocalConfig().GetLong({"rateUs", key}, 0));
}

/// "1.2.42" is 1242.
int AppVersionNumber() {
    const std::string version = OvraUtils::bundleVersion();
    const std::optional<int> number = ParseInt(ReplaceAll(version, ".", ""));
    // Reached from both satisfaction point methods, so an unreadable version throws out of them
    // before any point is counted.
    if (!number) throw std::runtime_error(fmt::format("the version '{}' is not digits and dots", version));
    return *number;
}

// The result is false in every case, so a caller can log its reason and refuse in a single return.
bool Refuse(std::string_view reason) {
    LogInfo("ShouldShow return false since {}", reason);
    return false;
}

class OvraRateUsService : public IOvraRateUs {
public:
    bool SmallSatisfactionPointReached() override {
        StartAgainAfterUpdate();
        ++_satisfactionPoints;
        return IsDue();
    }

    bool LargeSatisfactionPointReached() override {
        StartAgainAfterUpdate();
        // Jumps past the threshold whatever the count was: with a threshold of 5 it becomes 6, so
        // only the opt-out or the cool-down can still refuse.
        _satisfactionPoints = _satisfactionPointsThreshold + 1;
        return IsDue();
    }

    bool ShouldShowRateUs() override {
        if (!IsDue()) return false;
        ResetPoints();
        return true;
    }

    void Show(bool /*userAction*/) override {
        // The time is stored before the launcher is looked up, so the cool-down starts even when
        // the class is not found.
        _lastDisplayed = Time::localNow();
        Preferences::SetString(kLastDisplayedKey, _lastDisplayed.ToIso());
        const JavaObject launcher = Java::New("com.norvik.ovrabase.core.AppLauncher");
        if (!launcher) return LogInfo("OvraRateUsService:: Could not initiate appLauncher - class not found");
        launcher.Call("OpenAppImpl", "google", JavaText(), JavaText(), OvraUtils::CurrentActivity());
    }

    void NeverShow() override {
        _neverShow = true;
        Preferences::SetInt(kNeverShowKey, 1);
    }

private:
    void StartAgainAfterUpdate() {
        const int version = AppVersionNumber();
        const int counted = Preferences::GetInt(kVersionKey, -1);
        if (counted == -1) {
            LogWarning("[RateUsService] Warning - Could not parse last version updated by rate us service");
        }
        // With 1242 stored, version 1242 returns here and keeps the points, while 1243 is stored
        // and zeroes them. On a first run the -1 is below a version such as 1242, so that run also
        // resets.
        if (counted >= version) return;
        Preferences::SetInt(kVersionKey, version);
        ResetPoints();
    }

    void ResetPoints() {
        _satisfactionPoints = 0;
        Preferences::SetInt(kPointsKey, 0);
    }

    // Tests the opt-out, then the cool-down, then the points, and logs the first reason that
    // refuses. Reaching the threshold is enough: 5 of 5 is due, 4 of 5 is not. A threshold missing
    // from the configuration is 0, which a count of 0 already meets.
    bool IsDue() const {
        if (_neverShow) return Refuse("_neverShow = true");
        if ((Time::localNow() - _lastDisplayed).totalMinutes() < _coolDown) return Refuse("CoolDown is not over");
        return _satisfactionPoints >= _satisfactionPointsThreshold ||
               Refuse(fmt::format("_satisfactionPoints '{}' < _satisfactionPointsThreshold '{}'", _satisfactionPoints,
                                  _satisfactionPointsThreshold));
    }

    // Both limits are read once, at construction; a later change in the configuration does not
    // reach this object.
    int _satisfactionPointsThreshold = Setting("satisfactionPointsThreshold");
    /// In minutes.
    int _coolDown = Setting("coolDown");
    int _satisfactionPoints = Preferences::GetInt(kPointsKey);
    bool _neverShow = Preferences::GetInt(kNeverShowKey) == 1;
    // Reads back what Show wrote with ToIso. Text that does not parse gives a default DateTime
    // instead of an error.
    DateTime _lastDisplayed = DateTime::Parse(Preferences::GetString(kLastDisplayedKey)).value_or(DateTime());
};

}  // namespace

std::unique_ptr<IOvraService> CreateOvraRateUsService() {
    return std::make_unique<OvraRateUsService>();
}

}  // namespace glitzway::monetization
