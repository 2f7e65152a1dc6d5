/*
 * Sends the sync service's requests and applies the answers. Login, download and upload go through
 * Exchange, which drops an answer that came too late or belongs to an earlier player. Download,
 * upload and server time answers then pass Accept, which parses and checks them before anything is
 * stored. A sound login moves the state on to GettingSync and a saved download to Connected, while
 * failures go to HandleErrorResponse. A download is written in one unit of work and announced
 * after its commit.
 */
#include <nlohmann/json.hpp>

#include "core/dispatch/routine_runner.h"
#include "data/clock/server_time.h"
#include "data/database/i_game_db.h"
#include "data/database/unit_of_work.h"
#include "engine/base/application.h"
#include "server/connection/player_identity.h"
#include "server/sync/model_sync_service.h"
#include "server/sync/sync_log.h"

namespace glitzway::server {
namespace {

using data::SyncStatus;
using engine::Coroutine;
using SyncLog::Excerpt;

constexpr int kLoggedLoginLength = 300;

void Announce(engine::Signal<data::Names>& signal, const data::Names& names) {
    // The rows are written, so a listener that throws must not keep the flow from going on.
    if (!names.empty()) engine::Guarded("ModelSync", [&] { signal.Dispatch(names); });
}

}  // namespace

// Waits for the request and hands its result back through the caller's optional, which has to
// outlive the wait. The switch counter is noted first and compared afterwards: noted as 2, it is 3
// after a player switch, and the answer is discarded.
Coroutine ModelSyncService::Exchange(RequestType type, std::string body, std::optional<Response>& response) {
    const int playerSwitches = _playerSwitches;
    const ResponseHandler keep = [&response](RequestResult result, const std::string& text) {
        response = Response{result, text};
    };
    const Coroutine request = _connectionHandler.SendRequest(type, keep, body);
    co_yield request;

    if (_timedOut) SyncLog::Warning("ModelSync - Stopping sync flow due to time out");
    if (_timedOut || playerSwitches != _playerSwitches) response.reset();
}

std::optional<SyncAnswer> ModelSyncService::Accept(const Response& response) {
    if (response.result != RequestResult::Ok) {
        HandleErrorResponse(response.result, response.text);
        return std::nullopt;
    }
    // The rows of all four lists are checked before the caller writes one, so a bad row in the
    // last list still rejects the whole answer.
    try {
        SyncAnswer answer = SyncAnswer::Parse(response.text);
        for (const ServerRows* rows :
             {&answer.gameData, &answer.sharedData, &answer.listStateData, &answer.playerData}) {
            for (const ServerRow& row : *rows) _gameDB->CheckRow(row.table, row.data);
        }
        return answer;
    } catch (const engine::JsonError& error) {
        HandleMalformedResponse(error);
        return std::nullopt;
    }
}

// Reported as an internal server error, so that an unreadable answer takes the same way as a
// failed request.
void ModelSyncService::HandleMalformedResponse(const engine::JsonError& error) {
    SyncLog::Warning("The server's answer is malformed: {}", error.what());
    HandleErrorResponse(RequestResult::InternalServerError, error.what());
}

Coroutine ModelSyncService::TryLogin() {
    // Overwritten before the request, so that a failed login does not leave the earlier token in
    // the database.
    _gameDB->SaveSyncInfo(SyncKeys::kToken, "");
    std::optional<Response> response;
    co_yield Exchange(RequestType::Login, "", response);
    if (response) HandleLoginResponse(*response);
}

void ModelSyncService::HandleLoginResponse(const Response& response) {
    // The log and the error path get the text without the token; the parsing below needs the full
    // one.
    const std::string shown = LoginAnswer::WithoutToken(response.text);
    SyncLog::Info("HandleLoginResponse (result={})\nresponse={}", response.result, Excerpt(shown, kLoggedLoginLength));
    if (response.result != RequestResult::Ok) return HandleErrorResponse(response.result, shown);

    try {
        const LoginAnswer login = LoginAnswer::Parse(response.text);
        SyncLog::Info("Got playerId:{}", login.playerId);
        StorePlayerId(std::to_string(login.playerId));
        _gameDB->SaveSyncInfo(SyncKeys::kToken, login.token);
        // Set last, so that an answer which fails to parse does not move the flow on to the
        // download.
        _syncState = SyncLoopState::GettingSync;
    } catch (const engine::JsonError& error) {
        HandleMalformedResponse(error);
    }
}

Coroutine ModelSyncService::TryGetPlayerData() {
    std::optional<Response> response;
    co_yield Exchange(RequestType::GetData, "", response);
    if (response) HandleGetdataResponse(*response);
}

void ModelSyncService::HandleGetdataResponse(const Response& response) {
    SyncLog::Info("HandleGetdataResponse (result={})\nresponse={}", response.result, Excerpt(response.text));
    const std::optional<SyncAnswer> answer = Accept(response);
    if (!answer) return;

    // Every row of the answer, the player's id and the marks that say what it covered are saved together, or none.
    data::UnitOfWork work(*_gameDB);
    const data::Names configs = SaveConfigs(answer->gameData);
    if (_editorMode) {
        work.Commit();
        return;
    }
    // A switch to a player whom the server holds rows of leaves nothing of the old one: what the answer does not bring
    // is a new player's. A player that the server made for this login holds nothing yet, and takes the device's rows.
    const bool replacesPlayer = IsSwitchingPlayer() && !answer->playerData.empty();
    data::PlayerTables reset;
    // Has to come before the saves below, or it would wipe the new rows along with the old ones.
    // With no result the lists stay empty.
    if (replacesPlayer) reset = _gameDB->ResetPlayerRows().value_or(data::PlayerTables());
    data::Names shared = SaveSharedState(answer->sharedData);
    std::ranges::copy(SaveSharedState(answer->listStateData), std::back_inserter(shared));
    data::Names states = SaveStates(answer->playerData);
    _gameDB->SaveSyncInfo(SyncKeys::kPlayerId, StoredPlayerId());
    UpdateSyncInfo(*answer);
    if (replacesPlayer) {
        // UpdateSyncInfo only ever raises the progress. With 40 stored for the old player and 12
        // in the answer it keeps 40, and this line then sets 12.
        ReportMaxProgress(answer->maxProgress.value_or(0));
        // Tables that were reset are announced too, even where the answer brought no row for them,
        // so that listeners do not go on showing the old player's data.
        std::ranges::copy(reset.sharedTables, std::back_inserter(shared));
        std::ranges::copy(reset.states, std::back_inserter(states));
    }
    // On a failure nothing has been announced yet, and a switch keeps its mark because
    // EndPlayerSwitch is not reached.
    if (!work.Commit()) {
        SyncLog::Error("ModelSync - the download could not be saved, and is dropped whole");
        return HandleErrorResponse(RequestResult::InternalServerError, "the download could not be saved");
    }
    // Only after the commit: a kill between the two makes the next start repeat the switch, while
    // the other order could leave the old rows with no mark.
    EndPlayerSwitch();

    Announce(*_syncConfigsSignal, configs);
    Announce(*_syncSharedStateSignal, shared);
    Announce(*_syncStatesSignal, states);
    _loggedIn = true;
    _syncState = SyncLoopState::Connected;

    if (answer->runFullSync) {
        SyncLog::Info("ModelSync - Running full sync");
        // Marks the state rows for upload again. If the run that downloaded also uploads, the two
        // take turns through _uploading.
        _gameDB->SetStateDataAsOutdated();
        _routineRunner->StartCoroutine(TrySyncData());
    }
    SyncLog::Info("Sending event OnModelSyncCompleted");
    _timedOut = false;
    // The state is Connected by now, so a listener may call SyncData straight away.
    _modelSyncCompletedSignal->Dispatch();
    _promise.Resolve();
}

Coroutine ModelSyncService::TrySyncData() {
    // One at a time: the rows in progress are then those of this upload, and no retry overtakes a newer row.
    const int playerSwitches = _playerSwitches;
    while (_uploading) co_yield engine::NextFrame{};
    // A switch came during the wait. RunPlayerSwitch does its own upload once the new player is
    // in.
    if (playerSwitches != _playerSwitches) co_return;
    // Nothing yields between the loop's last check and this line, so two waiting uploads cannot
    // both go on.
    _uploading = true;

    const std::string body = UploadBody(_gameDB->GetOutdatedData());
    SyncLog::Info("TrySyncData updates:\n{}", body);
    std::optional<Response> response;
    co_yield Exchange(RequestType::SyncData, body, response);

    // Stays false for a dropped answer, a refusal or a throw inside the handler. The rows in
    // progress then go back to Outdated and wait for a later upload.
    bool accepted = false;
    if (response) engine::Guarded("ModelSync", [&] { accepted = HandleSyncStateResponse(*response); });
    _gameDB->SetSyncStatus(SyncStatus::InProgress, accepted ? SyncStatus::Updated : SyncStatus::Outdated);
    _uploading = false;
}

bool ModelSyncService::HandleSyncStateResponse(const Response& response) {
    const std::optional<SyncAnswer> answer = Accept(response);
    if (!answer) return false;

    // The rows go in before the marks that cover them. If a save throws, the marks keep their old
    // values and the upload counts as not accepted.
    const data::Names shared = SaveSharedState(answer->listStateData);
    StoreWatermarks(*answer);
    if (answer->maxProgress) {
        SyncLog::Info("Got MaxProgress:{}", *answer->maxProgress);
        ReportMaxProgress(*answer->maxProgress);
    }
    if (answer->serverTime) _serverTime->Set(*answer->serverTime);
    Announce(*_syncSharedStateSignal, shared);
    return true;
}

void ModelSyncService::GetServerTime() {
    _routineRunner->StartCoroutine(_connectionHandler.SendRequest(RequestType::GetServerTime,
                                                                  {this, &ModelSyncService::HandleServerTimeResponse}));
}

void ModelSyncService::HandleServerTimeResponse(RequestResult result, const std::string& response) {
    // A failure is handled inside Accept, so even a request for the time can put the whole flow on
    // hold. An answer without a time leaves the clock as it is.
    const std::optional<SyncAnswer> answer = Accept({result, response});
    if (answer && answer->serverTime) _serverTime->Set(*answer->serverTime);
}

// Not a coroutine itself, so the token is overwritten at the call and not when the returned
// request is run.
Coroutine ModelSyncService::TryGetVersion() {
    _gameDB->SaveSyncInfo(SyncKeys::kToken, "");
    return _connectionHandler.SendRequest(RequestType::GetVersion, {this, &ModelSyncService::HandleGetVersionResponse});
}

void ModelSyncService::HandleGetVersionResponse(RequestResult result, const std::string& response) {
    if (result != RequestResult::Ok) return HandleErrorResponse(result, response);
    SyncLog::Info("HandleGetVersionResponse - no update required");
}

Coroutine ModelSyncService::UploadConfigRow(const ServerRow& row, bool isBlob) {
    if (!IsUploadScene() || !engine::Application::isEditor()) {
        SyncLog::Error("Uploading is only allowed from upload scene & in engine editor");
        return {};
    }
    engine::Json sent = PreSend(engine::ParseJson(row.data), isBlob);
    // Set after PreSend, so that the row's own id is the one sent. The body is an array even for
    // this single row.
    sent["id"] = row.id;
    return _connectionHandler.SendRequest(RequestType::UploadConfig,
                                          {this, &ModelSyncService::HandleUploadConfigRepsonse},
                                          engine::JsonText(engine::Json::array({sent})), {}, row.table);
}

void ModelSyncService::HandleUploadConfigRepsonse(RequestResult result, const std::string& response) {
    if (result == RequestResult::Ok) {
        return SyncLog::Info("HandleUploadConfigRepsonse (result={})\nresponse={}", result, Excerpt(response));
    }
    SyncLog::Error("Error response: {} response: {}", result, response);
    HandleErrorResponse(result, response);
}

}  // namespace glitzway::server
