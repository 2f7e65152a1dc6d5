/*
 * Forwards analytics calls to one of two receivers: general events and purchases go to the SDK's
 * analytics service, and the game's own reports go to _keshAnalytics. The SDK service is fetched
 * again on each call, and no state is kept here between calls.
 */
#include "monetization/analytics/analytics_service.h"

#include "monetization/bridge/ovra_mgr.h"

namespace glitzway::monetization {

void AnalyticsService::LogEvent(std::int64_t targets, const std::string& eventName, const engine::Json& parameters,
                                bool timed) {
    // Without a service the event is dropped, not queued. One that becomes available later is
    // picked up by the next call.
    if (const auto sdk = OVRAMgr::Instance().GetAnalyticsService())
        sdk->LogEvent(targets, eventName, parameters, timed);
}

void AnalyticsService::EndLogEvent(const std::string& eventName, const engine::Json& parameters) {
    // Tied to LogEvent by name alone. No open events are tracked here, so an end is forwarded even
    // if its start was dropped.
    if (const auto sdk = OVRAMgr::Instance().GetAnalyticsService()) sdk->EndLogEvent(eventName, parameters);
}

void AnalyticsService::ReportPurchase(const std::string& price, const std::string& currency,
                                      const std::string& productId) {
    if (const auto sdk = OVRAMgr::Instance().GetAnalyticsService()) sdk->ReportPurchase(price, currency, productId);
}

void AnalyticsService::ReviveReport(const std::string& levelConfigId, bool rvAvailable, bool lifeAvailable,
                                    bool videoUsed, bool lifeUsed, bool iapBuy, int reviveCounter, int popupType) {
    // Five flags and then two integers are passed by position, so a swapped pair would still
    // compile and only spoil the report.
    _keshAnalytics->ReviveReport(levelConfigId, rvAvailable, lifeAvailable, videoUsed, lifeUsed, iapBuy, reviveCounter,
                                 popupType);
}

void AnalyticsService::LevelReport(const std::string& levelConfigId, bool won, bool firstTime, bool firstWin,
                                   int score) {
    // The three flags also go by position: won, first time, first win.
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
