#include "monetization/analytics/analytics_service.h"

namespace glitzway::monetization {

void AnalyticsService::LogEvent(std::int64_t, const std::string&, const engine::Json&, bool) {}

void AnalyticsService::EndLogEvent(const std::string&, const engine::Json&) {}

void AnalyticsService::ReportPurchase(const std::string&, const std::string&, const std::string&) {}

void AnalyticsService::ReviveReport(const std::string& levelConfigId, bool rvAvailable, bool lifeAvailable,
                                    bool videoUsed, bool lifeUsed, bool iapBuy, int reviveCounter, int popupType) {
    _keshAnalytics->ReviveReport(levelConfigId, rvAvailable, lifeAvailable, videoUsed, lifeUsed, iapBuy, reviveCounter,
                                 popupType);
}

void AnalyticsService::LevelReport(const std::string& levelConfigId, bool won, bool firstTime, bool firstWin,
                                   int score) {
    _keshAnalytics->LevelReport(levelConfigId, won, firstTime, firstWin, score);
}

void AnalyticsService::CinemaReport(const std::string& seriesId, const std::string& episodeId,
                                    const std::string& actionType, int duration, const std::string& completedStatus) {
    _keshAnalytics->CinemaReport(seriesId, episodeId, actionType, duration, completedStatus);
}

void AnalyticsService::CustomReport(const std::string& endPoint, const std::string& data) {
    _keshAnalytics->CustomReport(endPoint, data);
}

}  // namespace glitzway::monetization
