#pragma once

#include <cstdint>
#include <string>

#include "data/match/i_level_reporter.h"
#include "engine/types/json_text.h"

namespace glitzway::monetization {

/// The reports that go to the game's own server, `LevelReport` among them. Each is posted once, and nobody hears
/// whether it arrived. One for a level whose id is not a whole number is dropped.
class IKeshAnalyticsProvider : public data::ILevelReporter {
public:
    virtual void ReviveReport(const std::string& levelConfigId, bool rvAvailable, bool lifeAvailable, bool videoUsed,
                              bool lifeUsed, bool iapBuy, int reviveCounter, int popupType) = 0;
    virtual void CinemaReport(const std::string& seriesId, const std::string& episodeId, const std::string& actionType,
                              int duration, const std::string& completedStatus) = 0;
    virtual void CustomReport(const std::string& endPoint, const std::string& data) = 0;
};

/// The game's one door to analytics. Parameters are a JSON object, and targets a mask of `AnalyticsTargets`.
class IAnalyticsService : public IKeshAnalyticsProvider {
public:
    virtual std::int64_t Targets() const = 0;
    virtual void SetTargets(std::int64_t targets) = 0;

    void LogEvent(const std::string& eventName, const engine::Json& parameters, bool timed) {
        LogEvent(Targets(), eventName, parameters, timed);
    }
    virtual void LogEvent(std::int64_t targets, const std::string& eventName, const engine::Json& parameters,
                          bool timed) = 0;
    virtual void EndLogEvent(const std::string& eventName, const engine::Json& parameters) = 0;
    virtual void ReportPurchase(const std::string& price, const std::string& currency,
                                const std::string& productId) = 0;
};

}  // namespace glitzway::monetization
