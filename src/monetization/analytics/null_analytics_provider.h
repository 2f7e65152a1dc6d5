/*
 * Declares an analytics service whose events and reports end in the log. Its only state is the
 * targets value, which callers can set and read back.
 */
#pragma once

#include "engine/base/object.h"
#include "monetization/analytics/i_analytics_service.h"

namespace glitzway::monetization {

/// Writes a log line in place of each event and report.
class NullAnalyticsProvider : public engine::Object, public IAnalyticsService {
public:
    std::int64_t Targets() const override { return _targets; }
    // Replaces the earlier value outright; bits are not merged, so setting 1 and then 2 leaves 2.
    void SetTargets(std::int64_t targets) override { _targets = targets; }

    using IAnalyticsService::LogEvent;
    // Declaring this override would hide the base's other LogEvent overloads from calls made
    // through this class; the using declaration above keeps them visible.
    void LogEvent(std::int64_t targets, const std::string& eventName, const engine::Json& parameters,
                  bool timed) override;
    void EndLogEvent(const std::string& eventName, const engine::Json& parameters) override;
    void ReportPurchase(const std::string& price, const std::string& currency, const std::string& productId) override;

    void ReviveReport(const std::string& levelConfigId, bool rvAvailable, bool lifeAvailable, bool videoUsed,
                      bool lifeUsed, bool iapBuy, int reviveCounter, int popupType) override;
    void LevelReport(const std::string& levelConfigId, bool won, bool firstTime, bool firstWin, int score) override;
    void CinemaReport(const std::string& seriesId, const std::string& episodeId, const std::string& actionType,
                      int duration, const std::string& completedStatus) override;
    void CustomReport(const std::string& endPoint, const std::string& data) override;

private:
    // Zero until SetTargets is called.
    std::int64_t _targets = 0;
};

}  // namespace glitzway::monetization
