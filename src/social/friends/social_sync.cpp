/*
 * Ties network logins to the server's player and refreshes the friend list and the friends'
 * scores, with each request run as a coroutine. A login that is already stored is settled at once;
 * any other waits for the sync loop, is sent, and its answer may switch the device to another
 * player or store the login. A score refresh first passes a time check for its level, and the time
 * is stamped when the answer arrives. Init must come before any request, since it gives the shared
 * connection handler its database and reads the ids that replace real logins.
 */
#include "social/friends/social_sync.h"

#include <memory>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/config/kesh_settings_data.h"
#include "core/dispatch/routine_runner.h"
#include "core/kernel/game_application.h"
#include "data/database/i_game_db.h"
#include "data/database/unit_of_work.h"
#include "data/parameters/general_parameter_config_model.h"
#include "engine/base/text.h"
#include "engine/base/time.h"
#include "server/connection/connection_config.h"
#include "server/connection/player_identity.h"
#include "server/sync/model_sync_service.h"
#include "social/network/social_login_reward.h"
#include "util/preferences/zefo_player_prefs.h"
#include "util/text/string_extensions.h"

namespace glitzway::social {
namespace {

using data::SocialNetwork;
using engine::Console;
using server::RequestResult;
using server::SocialConnectData;
using RequestType = server::ConnectionHandler::RequestType;

constexpr std::string_view kTag = "SocialSync";
// Stands for no replacement, both as the fallback for a missing setting and as the value that
// OverrideFor is compared with.
constexpr std::string_view kNoOverride = "0";
// The level id is appended, so level 12 keeps its last answer time under "rslt_12".
constexpr std::string_view kScoreTimePrefix = "rslt_";
constexpr int kLoggedLength = 200;

/// Windows file times count 100-nanosecond ticks from 1601, as the stored answer times do.
std::int64_t FileTimeOffset() {
    static const std::int64_t offset = engine::DateTime(1601, 1, 1).ticks();
    return offset;
}

std::string FileTimeText(engine::DateTime utc) {
    return std::to_string(utc.ticks() - FileTimeOffset());
}

engine::DateTime FromFileTimeText(std::string_view text) {
    // Text that is missing or not a number counts as 0, which is the year 1601, so a level without
    // a usable stamp is long overdue.
    return engine::DateTime::FromTicks(engine::ParseInt64(text).value_or(0) + FileTimeOffset());
}

void Log(std::string_view message) {
    engine::LogInfo("{}: {}", kTag, message);
}

struct ConnectAnswer {
    void Describe(engine::Fields& fields) { fields("playerId", playerId); }
    std::string playerId;
};

}  // namespace

void SocialSync::Inject(engine::Injector& inject) {
    inject(_socialStateModel, _relationshipScoreStateModel, _gameDB, _modelSyncService, _parameters, _routineRunner);
    inject(_itemConfigModel, _inventoryStateModel);
    inject(_syncStatesSignal, _syncSharedStateSignal, _socialSyncStartedSignal, _socialSyncCompletedSignal);
    inject(_verificationCompleteSignal, _relationshipsScoresUpdateSignal);
    inject(_allowUserToStartNewGameSignal, _allowUserToSwitchUserSignal);
}

void SocialSync::Init() {
    engine::LogInfo("SocialSync.Init");
    _connectionHandler.Init(_gameDB);
    auto read = [](std::string_view key) {
        const std::string value = server::ConnectionConfig::Text(key, kNoOverride);
        // A setting that is present but empty is treated like a missing one; otherwise logins
        // would be replaced with an empty id.
        return value.empty() ? std::string(kNoOverride) : value;
    };
    _facebookOverride = read("fakeSFacebookId");
    _gameCenterOverride = read("fakeGameCenterId");
    _playServicesOverride = read("fakePlayServicesId");
}

const std::string& SocialSync::OverrideFor(SocialNetwork network) const {
    // Static because the method returns a reference, which would dangle if it named a local
    // string.
    static const std::string none(kNoOverride);
    switch (network) {
        case SocialNetwork::Facebook: return _facebookOverride;
        case SocialNetwork::GameCenter: return _gameCenterOverride;
        case SocialNetwork::PlayServices: return _playServicesOverride;
        default: return none;
    }
}

void SocialSync::ConnectToNetwork(SocialConnectData data) {
    const std::string& override = OverrideFor(data.network);
    const bool replaced = override != kNoOverride;
    Log(fmt::format("ConnectToNetwork - network={} userId={} replacedByConfig={}{}", data.network, data.userId,
                    engine::BoolText(replaced), replaced ? " with " + override : ""));
    // Done before the coroutine starts, so the comparison with the stored id, the request and the
    // id saved at the end all use the replacement.
    if (replaced) data.userId = override;
    // Raised before the start, so a login that settles in its first step takes the count from 1
    // back to 0 and never below zero.
    ++_connecting;
    _routineRunner->StartCoroutine(ConnectToNetworkCoro(std::move(data)));
}

engine::Coroutine SocialSync::ConnectToNetworkCoro(SocialConnectData data) {
    // Once for this login, whether its answer comes or the request is dropped.
    auto settled = std::make_shared<bool>(false);
    // The coroutine and the answer handler hold copies of this lambda that share one flag, so only
    // the first call lowers the count. With two logins waiting, a login that settles twice brings
    // the count from 2 to 1, not to 0.
    auto settle = [this, settled] {
        if (std::exchange(*settled, true)) return;
        --_connecting;
    };
    const std::string stored = _socialStateModel->GetNetworkUserId(data.network);
    if (stored == data.userId) {
        settle();
        Log(fmt::format("ConnectToNetwork - connected to {}", data.network));
        // Sent only for a login that the player started, while the completion signal below goes
        // out for automatic logins as well.
        if (data.initiatedByUser) _verificationCompleteSignal->Dispatch(data.network);
        _socialSyncCompletedSignal->Dispatch();
        co_return;
    }

    Log(fmt::format("ConnectToNetworkCoro - attempting to set user id of {} to {}", data.network, data.userId));
    Log("ConnectToNetworkCoro - waiting for ModelSync to connect");
    // The coroutine is suspended here for as long as the sync loop is not connected, and the login
    // counts as connecting all the while.
    co_yield _modelSyncService->WaitForState(server::SyncLoopState::Connected);

    Log("ConnectToNetworkCoro - sending request");
    // The stored id is read again instead of using the copy from the top, because it may have
    // changed during the wait. This must also precede the answer handler below, which copies the
    // data.
    data.firstTimeConnect = _socialStateModel->GetNetworkUserId(data.network).empty();
    Log(fmt::format("firstTimeConnect= {} previousUserId=[{}]", engine::BoolText(data.firstTimeConnect),
                    _socialStateModel->GetNetworkUserId(data.network)));
    // Sent only when a request is about to go out, so a login that was already stored gives a
    // completion signal with no start before it.
    _socialSyncStartedSignal->Dispatch();

    // The answer needs to know whose login it was, which the handler's arguments do not say.
    auto onAnswer = [this, data, settle](RequestResult result, const std::string& response) {
        settle();
        HandleConnectToNetworkResponse(data, result, response);
    };
    co_yield _connectionHandler.SendRequest(RequestType::ConnectToSocialNetwork, {this, onAnswer}, "", data);
    // Covers a request that ends without calling the handler. After a normal answer the flag is
    // already set and this does nothing.
    settle();
}

void SocialSync::HandleConnectToNetworkResponse(const SocialConnectData& data, RequestResult result,
                                                const std::string& response) {
    Log(fmt::format("HandleConnectToNetworkResponse (result={})\nresponse={}", result, response));
    // A failed request goes to the sync service's error handling and leaves here before anything
    // is stored or signalled.
    if (result != RequestResult::Ok) return _modelSyncService->HandleErrorResponse(result, response);

    engine::Json answer;
    try {
        // If parsing throws, the answer stays null, fails the object test below and is handled as
        // a server error.
        answer = engine::ParseJson(response);
    } catch (const engine::JsonError& error) {
        engine::LogWarning("{}: the connect answer is malformed: {}", kTag, error.what());
    }
    // Indexing a JSON object that can be changed adds a missing key with a null value. An answer
    // without the id therefore gives a pointer to null, which the type test below rejects along
    // with objects, fractions and booleans.
    const engine::Json* playerId = answer.is_object() ? &answer["playerId"] : nullptr;
    if (!playerId || !(playerId->is_string() || playerId->is_number_integer())) {
        return _modelSyncService->HandleErrorResponse(RequestResult::InternalServerError, response);
    }
    // The server may send the id as a string or as an integer; both become text, because the
    // stored id it is compared with is text.
    const std::string received = playerId->is_string() ? playerId->get<std::string>() : engine::JsonText(*playerId);
    const std::string local = server::StoredPlayerId();
    // The switch is under way before the new player's social state is written, so that a kill in between leaves a
    // switch to finish rather than the old player tied to the new one's account.
    const bool switching = received != server::kNewPlayerId && received != local;
    // If the device holds player "7", an answer of "9" switches, "7" only stores the login, and
    // the new-player id does neither.
    if (switching) {
        Log(fmt::format("HandleConnectToNetworkResponse - got new user id from server: {}, switching to it from {}",
                        received, local));
        SwitchUser(received);
    }

    {
        // The social state from the server, the network's user id and the login's reward are saved together, after the
        // switch, when there is one, is under way: a kill before leaves the old player as the login found them.
        data::UnitOfWork work(*_gameDB);
        // Runs for a switch as well as for a login to the same player, and is left out only when
        // the server answered with the new-player id.
        if (received != server::kNewPlayerId) SocialLoginReward::PayTo(*_itemConfigModel, *_inventoryStateModel);
        if (answer.contains("socialState")) {
            Log("Got social update");
            const std::string socialState = engine::JsonText(answer["socialState"]);
            // An empty object or a value of another type leaves the stored social state alone, so
            // it is not replaced with nothing.
            if (answer["socialState"].is_object() && socialState != "{}") {
                const std::string stateName(data::SocialStateData::GetStateName());
                // The row is written before the signal names it, so a listener that reads the
                // database finds the new state.
                _gameDB->SyncState(stateName, socialState);
                _syncStatesSignal->Dispatch({stateName});
            }
        }
        if (received == local && received != server::kNewPlayerId) {
            Log("HandleConnectToNetworkResponse - got same user id, first time connected to this network => saving "
                "new network user id in state.");
            // Has to follow the write of the server's social state, which could otherwise replace
            // the id set here.
            _socialStateModel->SetNetworkUserId(data.network, data.userId);
        }
    }

    if (switching) return;
    if (received == server::kNewPlayerId) Log("HandleConnectToNetworkResponse - got \"0\", no action required");
    _socialSyncCompletedSignal->Dispatch();
}

// Also accepts the new-player id, which the log reports as a new game. The connect answer never
// passes that id, because its switching test excludes it.
void SocialSync::SwitchUser(const std::string& playerId) {
    Log(playerId == server::kNewPlayerId ? "SwitchUser - staring new game"
                                         : "SwitchUser - switching to playerId " + playerId);
    // The id and the marks go to the database with the new player's rows, so that a kill leaves one player whole.
    _modelSyncService->SwitchUserAndRestartFlow(playerId);
}

bool SocialSync::IsScoreRefreshDue(const std::string& levelConfigId) const {
    // Either reason is enough. Both are checked even when the first already holds, so the log
    // names each one that applies.
    bool due = false;
    if (!_relationshipScoreStateModel->GetScores(levelConfigId)) {
        Console().Log(kTag, "SocialSync.RefreshRelationsScores - No scores found for level");
        due = true;
    }
    // A level that was never answered has no stamp and falls back to "0", which makes it due.
    const engine::DateTime last =
        FromFileTimeText(util::ZefoPlayerPrefs::GetValue(std::string(kScoreTimePrefix) + levelConfigId, "0"));
    const float interval = _parameters->GetFloat("RelationsScoreRequestInterval", 1.f);
    // The interval is in hours and may be a fraction. At the default of 1, an answer stamped at
    // 10:00 makes the level due after 11:00; at exactly 11:00 it is not yet due.
    if (engine::Time::utcNow() > last + engine::TimeSpan::FromHours(interval)) {
        Console().Log(kTag, "SocialSync.RefreshRelationsScores - Relations score request interval time passed");
        due = true;
    }
    return due;
}

void SocialSync::RefreshRelationsScores(const std::string& levelConfigId) {
    if (!engine::ParseInt64(levelConfigId)) {
        Console().LogError(
            kTag,
            "SocialSync.RefreshRelationsScores - cannot get score for a non-numeric level config id. levelConfigId=" +
                levelConfigId);
    }
    // Worked out before the cool-down setting is looked at, so the reasons are logged even when
    // the setting makes the result irrelevant.
    const bool due = IsScoreRefreshDue(levelConfigId);
    // With the cool-down off, the request goes out whether or not the level is due.
    if (!core::KeshSettingsData::Instance().SocialScoreRefreshCoolDownEnabled) {
        Console().Log(kTag, "SocialSync.RefreshRelationsScores - Cooldown is disabled");
    } else if (!due) {
        return Console().Log(kTag, "SocialSync.RefreshRelationsScores - Skipping scores refresh...");
    }

    Console().Log(kTag, "SocialSync.RefreshRelationsScores - Attempting to refresh friends scores");
    // Each answer belongs to its own level, whichever request was sent last.
    auto onAnswer = [this, levelConfigId](RequestResult result, const std::string& response) {
        HandleGetRelationshipsScoresResponse(levelConfigId, result, response);
    };
    _routineRunner->StartCoroutine(
        _connectionHandler.SendRequest(RequestType::GetRelationshipsScores, {this, onAnswer}, levelConfigId));
}

void SocialSync::HandleGetRelationshipsScoresResponse(const std::string& levelConfigId, RequestResult result,
                                                      const std::string& response) {
    // Stamped before the result is looked at, so a failed or malformed answer also starts the
    // interval and the server is not asked again at once. A level with no stored scores stays due
    // all the same.
    util::ZefoPlayerPrefs::SetValue(std::string(kScoreTimePrefix) + levelConfigId,
                                    FileTimeText(engine::Time::utcNow()));
    util::ZefoPlayerPrefs::Save();
    if (result != RequestResult::Ok) return Console().Log(kTag, "error getting relationships scores");
    Log(fmt::format("HandleGetRelationshipsScoresResponse (result={})\nresponse={}", result,
                    util::StringExtensions::SSubstring(response, kLoggedLength)));

    engine::Json rows;
    try {
        // Nothing is done here because the rows then stay null, and the array test below logs the
        // bad answer.
        rows = engine::ParseJson(response);
    } catch (const engine::JsonError&) {
    }
    if (!rows.is_array()) return Console().LogWarning(kTag, "relationships scores response bad format A");
    const std::string table(data::RelationshipScoreStateData::GetTableName());
    // Checked whole before anything is written, so that a bad element leaves every stored row as it was.
    for (const engine::Json& row : rows) {
        // The order of the tests matters: indexing by key throws on something that is not an
        // object, and on a const object it requires the key to exist.
        if (!row.is_object() || !row.contains("id") || !(row["id"].is_string() || row["id"].is_number_integer())) {
            return Console().LogWarning(kTag, "relationships scores response bad format B");
        }
    }
    // An empty list is a valid answer: the time is already stamped, and with nothing written no
    // signal is sent.
    if (rows.empty()) return;

    // Collects the ids for the update signal. If an id occurs twice in the answer, both rows are
    // saved in order but the id is listed once.
    std::set<std::string> written;
    for (const engine::Json& row : rows) {
        const std::string id = row["id"].is_string() ? row["id"].get<std::string>() : engine::JsonText(row["id"]);
        const std::string text = engine::JsonText(row);
        // Only the logged copy is shortened; the full text of the row is what gets saved.
        Console().Log(kTag, fmt::format("Saving sharedItem: table={} id={} data={}", table, id,
                                        util::StringExtensions::SSubstring(text, kLoggedLength)));
        _gameDB->SaveSharedState(table, id, text);
        written.insert(id);
    }
    // Sent after all rows are saved and before the ids, so a listener that reloads the table is
    // told of the change ahead of those that react to single scores.
    _syncSharedStateSignal->Dispatch({table});
    _relationshipsScoresUpdateSignal->Dispatch(written);
}

void SocialSync::RefreshRelationships() {
    // Uses a handler of its own, not the shared one, and passes no answer callback, so neither
    // success nor failure is seen here.
    auto handler = std::make_shared<server::ConnectionHandler>();
    handler->Init(_gameDB);
    // The routine holds all that it needs, so the handler may go with this call.
    _routineRunner->StartCoroutine(handler->SendRequest(RequestType::RefreshRelationships, nullptr));
}

void HandleSocialServerVerificationCompleteCommand::Inject(engine::Injector& inject) {
    GameCommand::Inject(inject);
    // Until this argument is filled in, the network keeps its initial value of NoNetwork.
    inject.Argument(_network);
}

std::string HandleSocialServerVerificationCompleteCommand::GetSocialNetworkName(SocialNetwork network) {
    switch (network) {
        case SocialNetwork::Facebook: return "facebook";
        case SocialNetwork::GameCenter: return "Game Center";
        case SocialNetwork::PlayServices: return "Google Play";
        // Serves NoNetwork and any network without a case above, so the caller gets readable text
        // for every value.
        default: return "No Network";
    }
}

}  // namespace glitzway::social
