/*
 * Turns each report into JSON text and starts a coroutine on the routine runner to send it, so the
 * caller gets no result back. Revive, level and cinema reports pass through LogKeshEvent, which
 * adds the fields they share, while CustomReport sends the caller's own text to the caller's end
 * point. The database that supplies part of the shared fields also goes to the connection handler
 * in PostConstruct, so injection has to come first.
 */
#include "monetization/analytics/kesh_analytics_provider.h"

#include <nlohmann/json.hpp>

#include "core/dispatch/routine_runner.h"
#include "data/database/i_game_db.h"
#include "engine/base/text.h"
#include "server/connection/player_identity.h"

namespace glitzway::monetization {

using server::KeshAnalyticsEventType;

void KeshAnalyticsProvider::Inject(engine::Injector& inject) {
    inject(_gameDB, _routineRunner);
}

void KeshAnalyticsProvider::ReviveReport(const std::string& levelConfigId, bool rvAvailable, bool lifeAvailable,
                                         bool videoUsed, bool lifeUsed, bool iapBuy, int reviveCounter, int popupType) {
    const std::optional<int> level = engine::ParseInt(levelConfigId);
    // An id that does not parse as an integer drops the whole report without a log line. The same
    // rule holds in LevelReport.
    if (!level) return;
    // A purchase takes precedence over a life: with lifeUsed and iapBuy both true, the body says
    // lifeUsed false and iapBuy true. nothingUsed is true only when all three ways of reviving are
    // false.
    LogKeshEvent(KeshAnalyticsEventType::ReviveReport, {{"level", *level},
                                                        {"videoAvailable", rvAvailable},
                                                        {"lifeAvailable", lifeAvailable},
                                                        {"videoUsed", videoUsed},
                                                        {"lifeUsed", lifeUsed && !iapBuy},
                                                        {"nothingUsed", !videoUsed && !lifeUsed && !iapBuy},
                                                        {"iapBuy", iapBuy},
                                                        {"ReviveCounter", reviveCounter},
                                                        {"popupType", popupType}});
}

void KeshAnalyticsProvider::LevelReport(const std::string& levelConfigId, bool won, bool firstTime, bool firstWin,
                                        int score) {
    const std::optional<int> level = engine::ParseInt(levelConfigId);
    if (!level) return;
    LogKeshEvent(KeshAnalyticsEventType::LevelReport,
                 {{"level", *level}, {"win", won}, {"firstTime", firstTime}, {"firstWin", firstWin}, {"score", score}});
}

void KeshAnalyticsProvider::CinemaReport(const std::string& seriesId, const std::string& episodeId,
                                         const std::string& actionType, int duration,
                                         const std::string& completedStatus) {
    LogKeshEvent(KeshAnalyticsEventType::CinemaReport, {{"seriesId", seriesId},
                                                        {"episodeId", episodeId},
                                                        {"actionType", actionType},
                                                        {"duration", duration},
                                                        {"completedStatus", completedStatus}});
}

void KeshAnalyticsProvider::CustomReport(const std::string& endPoint, const std::string& data) {
    // The data goes out as given, without the player id, dates or platform that LogKeshEvent adds,
    // so a caller who needs them must put them in the text.
    _routineRunner->StartCoroutine(
        _connectionHandler.SendAnalyticsReport(KeshAnalyticsEventType::CustomReport, data, endPoint));
}

void KeshAnalyticsProvider::LogKeshEvent(KeshAnalyticsEventType type, const engine::Json& details) {
    // The sync values are read anew for each report, so a changed configVersion shows in the next
    // one.
    engine::Json body = {{"playerId", server::StoredPlayerId()},
                         {"createdDate", _gameDB->LoadSyncInfo(server::SyncKeys::kCreatedDate)},
                         {"configVersion", _gameDB->LoadSyncInfo("configVersion")},
                         {"platform", "Android"}};
    // On equal keys update lets the details win, so a detail called "platform" would replace the
    // shared value.
    body.update(details);
    _routineRunner->StartCoroutine(_connectionHandler.SendAnalyticsReport(type, engine::JsonText(body)));
}

}  // namespace glitzway::monetization
