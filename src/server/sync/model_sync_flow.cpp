/*
 * Drives the sync state from login through download to Connected, or to hold after a failure.
 * TryConnectToServer reads the configuration and starts two coroutines side by side: WaitForState
 * as the time limit, and either an endless loop or a single run through Connect. They share
 * _syncState, which the response handlers advance, and _timedOut, which makes a run give up. A
 * player switch starts its own run and raises _playerSwitches, by which older runs notice that
 * they are outdated. PostConstruct has to come before TryConnectToServer, which otherwise resolves
 * at once.
 */
#include <algorithm>

#include "core/config/kesh_settings_data.h"
#include "core/dispatch/routine_runner.h"
#include "data/clock/server_time.h"
#include "data/database/i_game_db.h"
#include "engine/base/application.h"
#include "engine/base/text.h"
#include "engine/scene/scenes.h"
#include "presentation/dialogs/general_dialog_service.h"
#include "server/connection/connection_config.h"
#include "server/connection/player_identity.h"
#include "server/sync/model_sync_service.h"
#include "server/sync/sync_log.h"
#include "util/preferences/zefo_player_prefs.h"

namespace glitzway::server {
namespace {

using engine::Coroutine;
using enum SyncLoopState;

constexpr float kPollSeconds = 1;
constexpr float kSecondsBetweenUploads = 5;
/// Older than any row, so that the server sends them all.
constexpr std::string_view kEarliestWatermark = "2015-01-01T12:00:00Z";
// Compared with the whole message, so any other wording counts as an ordinary failure and puts the
// flow on hold.
constexpr std::string_view kPlayerNotFound = "User not foundPlayer not found";

/// None for a failure that says nothing new.
std::optional<FlowDisconnectReason> ReasonFor(RequestResult result, const ServerErrorData& error) {
    // The error inside the answer is looked at first. Its result is OkWithErrorInside, for which
    // the switch below has no case, so an UnAuthorized code in there would otherwise give no
    // reason.
    if (error.asksForUpdate()) return FlowDisconnectReason::ClientUpdateStarted;
    if (error.code == static_cast<int>(RequestResult::UnAuthorized)) return FlowDisconnectReason::ExpiredToken;
    switch (result) {
        case RequestResult::NoInternet: return FlowDisconnectReason::NoInternet;
        case RequestResult::CantReachServer: return FlowDisconnectReason::CantReachServer;
        case RequestResult::UnAuthorized: return FlowDisconnectReason::ExpiredToken;
        case RequestResult::InternalServerError: return FlowDisconnectReason::ServerInternalError;
        default: return std::nullopt;
    }
}

}  // namespace

// The names have to stand in the order of the enumerators.
void DescribeEnum(engine::EnumNames<SyncLoopState>& names) {
    names.InOrder({"LoggingIn", "GettingSync", "Connected", "DisconnectedOnHold"});
}

// ReadConfiguration matches the syncType key with these names, so renaming one changes what the
// configuration may say.
void DescribeEnum(engine::EnumNames<SyncType>& names) {
    names.InOrder({"Continuous", "OnDemand", "Off"});
}

void ModelSyncService::Inject(engine::Injector& inject) {
    inject(_gameDB, _serverTime, _routineRunner, _generalDialog);
    inject(_modelSyncStartSignal, _modelSyncCompletedSignal, _connectionDisconnectedSignal);
    inject(_syncStatesSignal, _syncConfigsSignal, _syncSharedStateSignal);
}

void ModelSyncService::PostConstruct() {
    // Comes before the switch below, whose login goes out through this handler.
    _connectionHandler.Init(_gameDB);
    _initialized = true;
    // The player's id names the new player already, and the rows are still the old one's: the switch goes on.
    if (IsSwitchingPlayer()) {
        SyncLog::Info("ModelSync - finishing the switch to player {} that was under way", StoredPlayerId());
        SwitchUserAndRestartFlow(StoredPlayerId());
    }
}

bool ModelSyncService::IsSwitchingPlayer() {
    // The qualifier picks the free function; without it the member would call itself without end.
    return server::IsSwitchingPlayer();
}

void ModelSyncService::EndPlayerSwitch() {
    // Ordinary downloads come through here too, and need not save the preferences.
    if (!IsSwitchingPlayer()) return;
    util::ZefoPlayerPrefs::DeleteKey(kSwitchInProgressKey);
    util::ZefoPlayerPrefs::Save();
}

bool ModelSyncService::IsUploadScene() {
    // The word may stand anywhere in the name: a scene called ConfigUploadTest would count.
    return engine::Contains(engine::Scenes::activeName(), "Upload");
}

engine::Promise<> ModelSyncService::TryConnectToServer() {
    auto skip = [this] {
        _promise.Resolve();
        return _promise;
    };
    if (!_initialized) return skip();
    if (IsUploadScene()) {
        SyncLog::Info("Running in upload mode - skipping connection with the server...");
        return skip();
    }
    if (engine::Application::isEditor() && !core::KeshSettingsData::Instance().IsConnectionEnabled) {
        SyncLog::Info("Editor Connection is disabled in kesh settings - will not fetch GLD from the server");
        return skip();
    }
    ReadConfiguration();
    if (_syncType == SyncType::Off) return skip();

    // Also the way out after a failure: a flow on hold is not Connected, so the wait runs to its
    // end and resolves the promise.
    _routineRunner->StartCoroutine(WaitForState(Connected));
    _routineRunner->StartCoroutine(_syncType == SyncType::Continuous ? StartContinuousMode()
                                                                     : StartOnDemandMode(false));
    return _promise;
}

void ModelSyncService::ReadConfiguration() {
    // Text that is no number, as when the key is missing, keeps the present length.
    _syncLoopLength = engine::ParseFloat(ConnectionConfig::Text("syncLoopLength", "")).value_or(_syncLoopLength);
    // Only an explicit false turns the upload off. Missing or unreadable text gives no value,
    // which does not equal false.
    if (engine::ParseBool(ConnectionConfig::Text("syncEnabled", "")) == false) _dataSyncEnabled = false;

    const std::string typeName = ConnectionConfig::Text("syncType", "Continuous");
    const std::optional<SyncType> type = engine::ParseEnum<SyncType>(typeName, true);
    // A missing key means Continuous, by the default above, but a name that is no SyncType falls
    // back to OnDemand and is logged.
    _syncType = type.value_or(SyncType::OnDemand);
    if (type) return;
    SyncLog::Error(
        "Wrong configuraton in connection config file, the syncType key is not of the type SyncType \n Message "
        "received:there is no type '{}'",
        typeName);
}

void ModelSyncService::SwitchUserAndRestartFlow(std::string_view newPlayerId) {
    // Requests under way, runs of Connect and waiting uploads hold a copy of the old count, and
    // stop or drop their answer once it differs.
    ++_playerSwitches;
    // On the disk before anything else changes, so that a start after a kill finds the switch and finishes it. The
    // local rows stay the old player's until the download replaces them all at once.
    util::ZefoPlayerPrefs::SetValue(kSwitchInProgressKey, true);
    // A kill before this line leaves the old id beside the mark, and the next start then downloads
    // the old player again. After it, the next start repeats the steps for the new one.
    StorePlayerId(newPlayerId);
    _gameDB->SaveSyncInfo(SyncKeys::kToken, "");
    _gameDB->SaveSyncInfo(SyncKeys::kLastStateUpdate, kEarliestWatermark);
    _gameDB->SaveSyncInfo(SyncKeys::kLastSharedStateUpdate, kEarliestWatermark);
    _timedOut = false;
    Restart(LoggingIn);
    _routineRunner->StartCoroutine(RunPlayerSwitch());
}

void ModelSyncService::RestartFlow(bool sync) {
    Restart(GettingSync);
    _routineRunner->StartCoroutine(StartOnDemandMode(sync));
}

void ModelSyncService::Restart(SyncLoopState state) {
    // Set before the signal, so that its listeners already see the new state.
    _syncState = state;
    _modelSyncStartSignal->Dispatch();
}

void ModelSyncService::SyncData() {
    if (_syncType != SyncType::OnDemand) {
        return SyncLog::Warning("SyncData will only work when syncType is OnDemand, sync type is now {}", _syncType);
    }
    if (!_dataSyncEnabled) return SyncLog::Warning("DataSync is disabled, will not attempt to sync player state");

    _timedOut = false;
    if (_syncState == Connected) {
        _routineRunner->StartCoroutine(TrySyncData());
    } else if (_loggedIn) {
        SyncLog::Warning(
            "Sync Data was called before sync state is ready, listen to the ModelSyncCompletedSignal to know when it "
            "is "
            "safe to sync data. Current Sync State:{}",
            _syncState);
    } else {
        // No download has succeeded in this run, so the flow starts at the login, even out of a
        // hold, and uploads at its end.
        _syncState = LoggingIn;
        _routineRunner->StartCoroutine(StartOnDemandMode(true));
    }
}

// Takes one step for the present state and then looks again, so Restart need only change the state
// for this loop to follow. It never returns.
Coroutine ModelSyncService::StartContinuousMode() {
    while (true) {
        // A time-out is about the request that was slow. Kept, it would drop every later answer too.
        _timedOut = false;
        if (_syncState == LoggingIn) {
            co_yield TryLogin();
        } else if (_syncState == GettingSync) {
            co_yield TryGetPlayerData();
        } else if (_syncState == Connected) {
            co_yield WaitWhileInState(kSecondsBetweenUploads, Connected);
            co_yield TrySyncData();
        } else {
            co_yield WaitWhileInState(kPollSeconds, DisconnectedOnHold);
        }
    }
}

Coroutine ModelSyncService::Connect(Outcome& outcome) {
    const int playerSwitches = _playerSwitches;
    _timedOut = false;
    // The handlers move the state between turns: LoggingIn, then GettingSync, then Connected ends
    // the loop. A player unknown to the server sends it back to LoggingIn, and the loop logs in
    // again.
    while (!_timedOut && (_syncState == LoggingIn || _syncState == GettingSync)) {
        const Coroutine step = _syncState == LoggingIn ? TryLogin() : TryGetPlayerData();
        co_yield step;
        // The newer run drives the state now. Leaving the outcome empty keeps this run's caller
        // from uploading.
        if (playerSwitches != _playerSwitches) co_return;
    }
    if (_syncState == Connected || _syncState == DisconnectedOnHold) outcome = _syncState;
}

Coroutine ModelSyncService::StartOnDemandMode(bool sync) {
    Outcome outcome;
    co_yield Connect(outcome);
    if (sync && outcome == Connected) co_yield TrySyncData();
}

Coroutine ModelSyncService::RunPlayerSwitch() {
    Outcome outcome;
    co_yield Connect(outcome);
    // Screens that heard the switch start are waiting to hear that it is over.
    if (outcome == DisconnectedOnHold) _modelSyncCompletedSignal->Dispatch();
    if (outcome == Connected) co_yield TrySyncData();
}

Coroutine ModelSyncService::WaitForState(SyncLoopState state) {
    SyncLog::Info("Waiting for state={} current state={}", state, _syncState);
    float waited = 0;
    // Checked once a second, so a fractional length is rounded up: 2.5 gives up after 3 seconds,
    // and the default 5 after 5. A length of 0 does not wait at all.
    for (; _syncState != state && waited < _syncLoopLength; waited += kPollSeconds) {
        co_yield engine::Seconds{kPollSeconds};
    }
    SyncLog::Info("Waited {} seconds for state={} current state={}", waited, state, _syncState);
    if (_syncState == state) co_return;

    // From here Exchange drops the answer still under way, and Connect stops after its present
    // step. When the state is reached in time, the promise is left to HandleGetdataResponse.
    _timedOut = true;
    SyncLog::Info("ModelSync - Timing out...");
    _promise.Resolve();
    _modelSyncCompletedSignal->Dispatch();
}

Coroutine ModelSyncService::WaitWhileInState(float secs, SyncLoopState state) {
    _timedOut = false;
    // Sleeps in slices of at most a second, so that a change of state is noticed soon: 2.5 seconds
    // become 1, 1 and 0.5.
    for (float remaining = secs; remaining > 0; remaining -= kPollSeconds) {
        co_yield engine::Seconds{std::min(remaining, kPollSeconds)};
        if (_syncState != state) break;
    }
}

void ModelSyncService::HandleErrorResponse(RequestResult result, const std::string& response) {
    SyncLog::Info("ModelSync.HandleErrorResponse (result={})\nresponse={}", result, SyncLog::Excerpt(response));
    const ServerErrorData error =
        result == RequestResult::OkWithErrorInside ? ServerErrorData::FromResponse(response) : ServerErrorData();
    // A failure without a reason of its own keeps the last one, which is also what the signal
    // below carries.
    _flowDisconnectReason = ReasonFor(result, error).value_or(_flowDisconnectReason);

    if (error.code == static_cast<int>(RequestResult::InternalServerError) && error.message == kPlayerNotFound) {
        SyncLog::Info("ModelSync.HandleErrorResponse() - PlayerId not found on server => staring new game");
        // The next login then asks for a new player. Because Restart sets LoggingIn instead of a
        // hold, a running Connect goes round again by itself.
        StorePlayerId(kNewPlayerId);
        _gameDB->SaveSyncInfo(SyncKeys::kLastStateUpdate, "");
        Restart(LoggingIn);
    } else {
        _syncState = DisconnectedOnHold;
    }
    // Sent on both paths and after the state is set, so a listener may already find the flow back
    // at LoggingIn.
    _connectionDisconnectedSignal->Dispatch(_flowDisconnectReason);
}

void ModelSyncService::ShowErrorDialog(std::string title, std::string message, std::string button) {
    presentation::GeneralDialogData dialog{.title = title, .message = message, .hasCloseButton = false};
    // With no caption the dialog has neither a button nor a close button. The button only sets the
    // state back, and starts no run of its own.
    if (!button.empty()) dialog.buttons.push_back({button, {this, &ModelSyncService::ResumeConnectionAfterHold}});
    _generalDialog->Show(dialog, true, false, false);
}

}  // namespace glitzway::server
