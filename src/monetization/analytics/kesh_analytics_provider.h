#pragma once

#include "monetization/analytics/i_analytics_service.h"
#include "server/connection/connection_handler.h"

namespace glitzway::core {
class IRoutineRunner;
}

namespace glitzway::monetization {

/// Writes the reports' bodies and posts them to the game server. None waits for another.
class KeshAnalyticsProvider : public engine::Injectable, public IKeshAnalyticsProvider {
public:
    void Inject(engine::Injector& inject) override;
    void PostConstruct() override { _connectionHandler.Init(_gameDB); }

    void ReviveReport(const std::string& levelConfigId, bool rvAvailable, bool lifeAvailable, bool videoUsed,
                      bool lifeUsed, bool iapBuy, int reviveCounter, int popupType) override;
    void LevelReport(const std::string& levelConfigId, bool won, bool firstTime, bool firstWin, int score) override;
    void CinemaReport(const std::string& seriesId, const std::string& episodeId, const std::string& actionType,
                      int duration, const std::string& completedStatus) override;
    void CustomReport(const std::string& endPoint, const std::string& data) override;

private:
    /// Puts the head that the built reports share before `details`.
    void LogKeshEvent(server::KeshAnalyticsEventType type, const engine::Json& details);

    engine::Injected<data::IGameDB> _gameDB;
    engine::Injected<core::IRoutineRunner> _routineRunner;
    server::ConnectionHandler _connectionHandler;
};

}  // namespace glitzway::monetization
