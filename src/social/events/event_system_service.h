#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/events/event_config_model.h"
#include "data/events/event_state_model.h"
#include "engine/events/promise.h"
#include "server/connection/connection_handler.h"
#include "social/game_services/leaderboard_player_data.h"

namespace glitzway::core {
class IRoutineRunner;
class PlayerInfoService;
}  // namespace glitzway::core
namespace glitzway::data {
class ServerTime;
}
namespace glitzway::server {
class ModelSyncService;
class NetworkCheck;
class RemoteImageService;
}  // namespace glitzway::server

namespace glitzway::social {

/// The id of the event that was next in line and has ended.
struct EventEndedSignal : engine::Signal<std::string> {};

enum class EventDispatch { noInternet, showCurrent, showAvailable, noEvents, requestFailed };

struct EventLeaderboardData {
    /// The player's, or -1 when it is not known.
    int rank = -1;
    /// None when the request failed.
    std::optional<std::vector<LeaderboardPlayerData>> leaderboardData;
};

/// Runs the live events. One at a time is available: the earliest that has not ended, once it has started. It is
/// current while the player has joined it and not concluded it. An id that names no event is logged as an error and
/// answered with an empty value.
class EventSystemService : public engine::Injectable {
public:
    void Inject(engine::Injector& inject) override;
    void PostConstruct() override;

    /// Both hold one event or none.
    std::vector<data::EventConfigData> GetAvailableEvents();
    std::vector<data::EventStateData> GetCurrentEvents();
    bool HaveAvailableEvents() { return !GetAvailableEvents().empty(); }
    bool HaveCurrentEvents() { return !GetCurrentEvents().empty(); }
    /// Those that the player joined, and has not concluded since they ended.
    std::vector<data::EventStateData> GetEndedEvents() const;
    EventDispatch CheckEventState();

    /// Reads the configuration again, which otherwise happens only when an event ends.
    void PopulateNextEvents();
    void LoadAvailableEventBannersToCache();

    /// With no event named it is never settled.
    engine::Promise<data::EventStateData> RegisterToEvent() const { return {}; }
    engine::Promise<data::EventStateData> RegisterToEvent(const std::string& eventID);
    /// Resolved even after a failure, then with no rows.
    engine::Promise<EventLeaderboardData> GetTopLeaderboard(const std::string& eventID);
    engine::Promise<EventLeaderboardData> GetRankAndNeighbours(const std::string& eventID);

    /// Keeps the player's best.
    void UpdateEventScore(std::string_view eventID, int score);
    std::string GetRandomLevelForEvent(std::string_view eventID) const;

    /// Negative once it has ended.
    engine::TimeSpan TimeUntilEventEnds(std::string_view eventId) const;
    /// From a day up, `dailyTimeFormat` takes the days, as in "{0} days". Below that, `intraDayTimeFormat` takes hours,
    /// minutes and seconds, as in "{0}:{1:02}:{2:02}". Empty once the event has ended.
    std::string TimeUntilEventEndsFormatted(std::string_view eventId, std::string_view dailyTimeFormat,
                                            std::string_view intraDayTimeFormat) const;

private:
    using RequestType = server::ConnectionHandler::RequestType;

    engine::DateTime Now() const;
    bool RequireEvent(std::string_view eventId) const;
    /// Logs the answer under `handlerName`, and hands it to `handler`.
    void Send(RequestType type, const std::string& eventId, std::string_view handlerName,
              server::ResponseHandler handler);
    std::optional<data::EventStateData> StoreRegistration(const std::string& id, const std::string& response);
    /// Tells the model sync of a failed request. An answer that was fine but malformed counts as the server's failure.
    void ReportFailure(server::RequestResult result, const std::string& response);

    engine::Injected<data::ServerTime> _serverTime;
    engine::Injected<data::EventConfigModel> _eventConfigModel;
    engine::Injected<data::EventStateModel> _eventStateModel;
    engine::Injected<data::IGameDB> _gameDB;
    engine::Injected<data::SyncSharedStateSignal> _syncSharedStateSignal;
    engine::Injected<core::IRoutineRunner> _routineRunner;
    engine::Injected<core::PlayerInfoService> _playerInfoService;
    engine::Injected<server::ConnectionHandler> _connectionHandler;
    engine::Injected<server::NetworkCheck> _networkCheck;
    engine::Injected<server::ModelSyncService> _modelSyncService;
    engine::Injected<server::RemoteImageService> _remoteImageService;
    engine::Injected<EventEndedSignal> _eventEndedSignal;

    /// Those that have not ended, by their start.
    std::vector<data::EventConfigData> _nextEvents;
};

}  // namespace glitzway::social
