/*
 * Picks the one live event from the configuration, keeps the player's score in it, and asks the
 * server for registrations and leaderboards. `_nextEvents` is the shared schedule:
 * PopulateNextEvents fills it in order of start, and GetAvailableEvents reads its front and
 * refills it once that event has ended. Requests leave through Send, and the handler given to it
 * later settles the promise that the caller already holds. Inject must come before PostConstruct,
 * which reads the clock and the configuration.
 */
#include "social/events/event_system_service.h"

#include <nlohmann/json.hpp>

#include "core/config/app_info.h"
#include "core/dispatch/routine_runner.h"
#include "data/clock/server_time.h"
#include "data/database/unit_of_work.h"
#include "engine/base/random.h"
#include "server/connection/read_answer.h"
#include "server/images/remote_image_service.h"
#include "server/reachability/network_check.h"
#include "server/sync/model_sync_service.h"
#include "util/logging/string_logging_extensions.h"
#include "util/text/string_extensions.h"

namespace glitzway::social {
namespace {

using data::EventConfigData;
using data::EventStateData;
using engine::Console;
using engine::Promise;
using server::ReadAnswer;
using server::RequestResult;

constexpr int kLoggedRowLength = 200;

std::string Tag() {
    return util::StringLoggingExtensions::Colored("EventSystemService", util::Colors::blue);
}

struct LeaderboardAnswer {
    void Describe(engine::Fields& fields) {
        fields("topLeaderboard", topLeaderboard);
        fields("neighborsLeaderboard", neighborsLeaderboard);
        fields("rank", rank);
    }

    std::optional<std::vector<LeaderboardPlayerData>> topLeaderboard;
    std::optional<std::vector<LeaderboardPlayerData>> neighborsLeaderboard;
    // The default is that of EventLeaderboardData, -1, so an answer without a rank reads as not
    // known.
    int rank = EventLeaderboardData().rank;
};

LeaderboardAnswer ReadLeaderboard(RequestResult result, std::string_view response) {
    // A failure becomes an answer with neither list, so callers need to test only the list they
    // asked for.
    return ReadAnswer<LeaderboardAnswer>(result, response).value_or(LeaderboardAnswer());
}

}  // namespace

void EventSystemService::Inject(engine::Injector& inject) {
    inject(_serverTime, _eventConfigModel, _eventStateModel, _gameDB, _syncSharedStateSignal, _routineRunner);
    inject(_playerInfoService, _connectionHandler, _networkCheck, _modelSyncService, _remoteImageService);
    inject(_eventEndedSignal);
}

void EventSystemService::PostConstruct() {
    // The schedule must be filled before the banners are loaded, since their event is taken from
    // it.
    PopulateNextEvents();
    LoadAvailableEventBannersToCache();
}

engine::DateTime EventSystemService::Now() const {
    return _serverTime->GetLocalTime();
}

bool EventSystemService::RequireEvent(std::string_view eventId) const {
    if (_eventConfigModel->EventExists(eventId)) return true;
    Console().LogError(Tag(), fmt::format("There is no event '{}'", eventId));
    return false;
}

void EventSystemService::PopulateNextEvents() {
    _nextEvents = data::SortedBy(_eventConfigModel->GetAllConfigs(), &EventConfigData::startTime);
    // The time is read once, so that all events are judged against the same moment.
    std::erase_if(_nextEvents, [now = Now()](const EventConfigData& event) { return event.endTime <= now; });
}

void EventSystemService::LoadAvailableEventBannersToCache() {
    Console().Log(Tag(), "Loading available event banners to cache...");
    // Just the available event's images are loaded, not those of events still to start. The call
    // can also dispatch the ended signal.
    for (const EventConfigData& event : GetAvailableEvents()) {
        for (const data::AssetData& asset : event.assets) {
            if (asset.assetType == data::AssetType::ServerImage) _remoteImageService->LoadRemoteImage(asset);
        }
    }
}

std::vector<EventConfigData> EventSystemService::GetAvailableEvents() {
    if (!_nextEvents.empty() && _nextEvents.front().endTime < Now()) {
        // The id is copied because PopulateNextEvents replaces the list that holds it.
        const std::string ended = _nextEvents.front().id;
        Console().Log(Tag(), "Event ended : " + ended);
        // First, since a listener may well ask what is available now.
        PopulateNextEvents();
        _eventEndedSignal->Dispatch(ended);
    }
    // The list is sorted by start, so if its front has not started, no later one has. Of two
    // events that overlap, the one that starts later waits until the first has ended.
    if (_nextEvents.empty() || _nextEvents.front().startTime >= Now()) return {};
    return {_nextEvents.front()};
}

std::vector<EventStateData> EventSystemService::GetCurrentEvents() {
    const std::vector<EventConfigData> available = GetAvailableEvents();
    if (available.empty()) return {};
    return data::FindAllBy(_eventStateModel->GetUnConcludedEvents(), &EventStateData::id, available.front().id);
}

std::vector<EventStateData> EventSystemService::GetEndedEvents() const {
    std::vector<EventStateData> ended = _eventStateModel->GetUnConcludedEvents();
    std::erase_if(ended, [this](const EventStateData& row) {
        // The existence test comes first, so that an end date is asked only for an event still in
        // the configuration. A row whose event is gone from there is left out.
        return !_eventConfigModel->EventExists(row.id) || _eventConfigModel->GetEventEndDate(row.id) >= Now();
    });
    return ended;
}

EventDispatch EventSystemService::CheckEventState() {
    if (!_networkCheck->HasInternetConnection()) return EventDispatch::noInternet;
    // A joined event is available as well, so the current one must be tested first or showCurrent
    // would not be reached.
    if (HaveCurrentEvents()) return EventDispatch::showCurrent;
    return HaveAvailableEvents() ? EventDispatch::showAvailable : EventDispatch::noEvents;
}

void EventSystemService::Send(RequestType type, const std::string& eventId, std::string_view handlerName,
                              server::ResponseHandler handler) {
    // `handlerName` is captured as a view and read when the answer arrives, so its text must live
    // until then. The callers here pass string literals, which do.
    auto onAnswer = [handlerName, handler](RequestResult result, const std::string& response) {
        Console().Log(Tag(), fmt::format("{} (result={})\nresponse={}", handlerName, result, response));
        handler(result, response);
    };
    _routineRunner->StartCoroutine(_connectionHandler->SendRequest(type, {this, onAnswer}, eventId));
}

void EventSystemService::ReportFailure(RequestResult result, const std::string& response) {
    _modelSyncService->HandleErrorResponse(result == RequestResult::Ok ? RequestResult::InternalServerError : result,
                                           response);
}

Promise<EventStateData> EventSystemService::RegisterToEvent(const std::string& eventID) {
    Promise<EventStateData> promise;
    // The handler settles its own copy of the promise, which relies on copies sharing one state
    // with the one returned below.
    auto onAnswer = [this, promise](RequestResult result, const std::string& response) {
        const std::optional<EventStateData> answer = ReadAnswer<EventStateData>(result, response);
        // An empty id is refused because the row is stored and read back under the id in the
        // answer, not under `eventID`.
        if (!answer || answer->id.empty()) {
            ReportFailure(result, response);
            return promise.Reject(response);
        }
        if (const auto stored = StoreRegistration(answer->id, response)) return promise.Resolve(*stored);
        // The request itself succeeded here, so the promise is rejected without reporting a
        // failure to the model sync.
        Console().LogError(Tag(), "HandleRegisterToEventResponse : Could not load new registered event");
        promise.Reject("Could not load event");
    };
    Send(RequestType::EventSystemRegistration, eventID, "HandleRegisterToEventResponse", onAnswer);
    return promise;
}

std::optional<EventStateData> EventSystemService::StoreRegistration(const std::string& id,
                                                                    const std::string& response) {
    const std::string table(EventStateData::GetTableName());
    // The response is stored, not the parsed struct, so members that EventStateData does not
    // describe are kept. A parse error is not caught here, so call this with a response that has
    // already been read.
    const std::string row = engine::JsonText(engine::ParseJson(response));
    engine::LogInfo("Saving sharedItem: table={} id={} data={}", table, id,
                    util::StringExtensions::SSubstring(row, kLoggedRowLength));
    _gameDB->SaveSharedState(table, id, row);
    // The row is saved before the signal, so that a listener reading the table can find it. The
    // read through the model comes last and decides whether the registration counts as loaded.
    _syncSharedStateSignal->Dispatch({table});
    return _eventStateModel->GetEvent(id);
}

Promise<EventLeaderboardData> EventSystemService::GetTopLeaderboard(const std::string& eventID) {
    Promise<EventLeaderboardData> promise;
    auto onAnswer = [this, promise](RequestResult result, const std::string& response) {
        EventLeaderboardData top{.leaderboardData = ReadLeaderboard(result, response).topLeaderboard};
        // A failure is not passed to ReportFailure here, unlike in the other two requests.
        if (!top.leaderboardData) return promise.Resolve(top);
        auto idText = [](const LeaderboardPlayerData& row) { return std::to_string(row.playerId); };
        // The player's rank is taken from their own row, matched by id as text. A player outside
        // the top rows keeps the rank -1.
        if (auto* own = data::FindBy(*top.leaderboardData, idText, _playerInfoService->PlayerId()))
            top.rank = own->rank;
        promise.Resolve(top);
    };
    Send(RequestType::GetTopLeaderboardRequest, eventID, "HandleGetTopLeaderboardResponse", onAnswer);
    return promise;
}

Promise<EventLeaderboardData> EventSystemService::GetRankAndNeighbours(const std::string& eventID) {
    Promise<EventLeaderboardData> promise;
    auto onAnswer = [this, promise](RequestResult result, const std::string& response) {
        const LeaderboardAnswer answer = ReadLeaderboard(result, response);
        // The presence of the list decides success: an empty list still resolves, while a rank
        // without a list is treated as a failure.
        if (answer.neighborsLeaderboard) return promise.Resolve({answer.rank, answer.neighborsLeaderboard});
        ReportFailure(result, response);
        promise.Reject(response);
    };
    Send(RequestType::GetRankAndNeighboursRequest, eventID, "HandleGetRankAndNeighboursResponse", onAnswer);
    return promise;
}

void EventSystemService::UpdateEventScore(std::string_view eventID, int score) {
    std::optional<EventStateData> row = _eventStateModel->GetEvent(eventID);
    if (!row) return Console().LogError(Tag(), fmt::format("The player has not joined the event '{}'", eventID));
    // An equal score returns as well, which spares a save. With 120 stored, 100 and 120 change
    // nothing and 150 replaces it.
    if (row->score >= score) return;
    row->score = score;
    // This is opened before the save and lasts until the method ends, so the save falls within it.
    data::UnitOfWork work(*_eventStateModel);
    _eventStateModel->SaveEvent(*row);
    Console().Log(Tag(), fmt::format("Updated Event:{} score:{}", row->id, score));
}

std::string EventSystemService::GetRandomLevelForEvent(std::string_view eventID) const {
    if (!RequireEvent(eventID)) return {};
    const std::vector<std::string> levels = _eventConfigModel->GetLevels(eventID);
    // The empty list must be ruled out before an index is drawn. The draw relies on Range leaving
    // out its upper bound, so three levels give 0, 1 or 2.
    if (!levels.empty()) return levels[engine::Random().Range(0, static_cast<int>(levels.size()))];
    Console().LogError(Tag(), fmt::format("The event '{}' has no levels", eventID));
    return {};
}

engine::TimeSpan EventSystemService::TimeUntilEventEnds(std::string_view eventId) const {
    // An unknown id gives a zero span, the same as an event that ends at this moment.
    return RequireEvent(eventId) ? _eventConfigModel->GetEventEndDate(eventId) - Now() : engine::TimeSpan();
}

std::string EventSystemService::TimeUntilEventEndsFormatted(std::string_view eventId, std::string_view dailyTimeFormat,
                                                            std::string_view intraDayTimeFormat) const {
    // The id is checked here as well, because the zero span for an unknown one is not negative and
    // would be formatted as time left.
    if (!RequireEvent(eventId)) return {};
    const engine::TimeSpan left = TimeUntilEventEnds(eventId);
    if (left < engine::TimeSpan()) return {};
    // Whole days are shown and the rest is dropped, so 2 days and 5 hours give 2. Below a day, 90
    // minutes give 1, 30 and 0. The formats are parsed at run time, so a malformed one throws
    // `fmt::format_error`.
    if (left.days() > 0) return fmt::format(fmt::runtime(dailyTimeFormat), left.days());
    return fmt::format(fmt::runtime(intraDayTimeFormat), left.hours(), left.minutes(), left.seconds());
}

}  // namespace glitzway::social
