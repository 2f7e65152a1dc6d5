/*
 * Answers each event or report with one log line, built by the shared Log helper, and sends
 * nothing. Parameters that the line does not show are left unnamed.
 */
#include "monetization/analytics/null_analytics_provider.h"

#include "engine/base/log.h"

namespace glitzway::monetization {
namespace {

// LevelReport for level "12" gives "NullAnalyticsProvider - LevelReport : 12".
void Log(std::string_view operation, std::string_view subject) {
    engine::LogInfo("NullAnalyticsProvider - {} : {}", operation, subject);
}

}  // namespace

// The event is logged whatever targets it names; neither they nor the stored targets filter it.
void NullAnalyticsProvider::LogEvent(std::int64_t, const std::string& eventName, const engine::Json&, bool) {
    Log("LogEvent", eventName);
}

void NullAnalyticsProvider::EndLogEvent(const std::string& eventName, const engine::Json&) {
    Log("EndLogEvent", eventName);
}

void NullAnalyticsProvider::ReportPurchase(const std::string&, const std::string&, const std::string& productId) {
    Log("ReportPurchase", productId);
}

void NullAnalyticsProvider::ReviveReport(const std::string& levelConfigId, bool, bool, bool, bool, bool, int, int) {
    Log("ReviveReport", levelConfigId);
}

void NullAnalyticsProvider::LevelReport(const std::string& levelConfigId, bool, bool, bool, int) {
    Log("LevelReport", levelConfigId);
}

void NullAnalyticsProvider::CinemaReport(const std::string& seriesId, const std::string& episodeId, const std::string&,
                                         int, const std::string&) {
    // Both ids share the subject, so series "s1" and episode "e2" read "s1,e2".
    Log("CinemaReport", seriesId + "," + episodeId);
}

void NullAnalyticsProvider::CustomReport(const std::string& endPoint, const std::string& data) {
    // The payload is logged whole, however long it is.
    Log("CustomReport", endPoint + "," + data);
}

}  // namespace glitzway::monetization
