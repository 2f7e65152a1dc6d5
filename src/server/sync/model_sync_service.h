#pragma once

#include <optional>
#include <string>

#include "data/database/record_contracts.h"
#include "data/models/sync_signals.h"
#include "engine/events/promise.h"
#include "engine/types/json.h"
#include "server/connection/connection_handler.h"
#include "server/sync/i_sync_service.h"
#include "server/sync/model_sync_signals.h"
#include "server/sync/sync_messages.h"

namespace glitzway::core {
class IRoutineRunner;
}
namespace glitzway::data {
class ServerTime;
}
namespace glitzway::presentation {
class IGeneralDialogService;
}

namespace glitzway::server {

enum class SyncLoopState { LoggingIn, GettingSync, Connected, DisconnectedOnHold };
void DescribeEnum(engine::EnumNames<SyncLoopState>& names);

enum class SyncType { Continuous, OnDemand, Off };
void DescribeEnum(engine::EnumNames<SyncType>& names);

/// Keeps the local database in step with the server: logs in, downloads what changed there, and uploads what changed
/// here. It is idle until a player switch or `TryConnectToServer`, and after a failure it stays on hold until it is
/// restarted. An answer is applied whole or not at all, and a row waits for upload until the server has accepted it.
class ModelSyncService : public engine::Injectable, public ISyncService {
public:
    void Inject(engine::Injector& inject) override;
    void PostConstruct() override;
    /// In editor mode a download writes configuration rows and nothing else.
    void Init(bool editorMode) { _editorMode = editorMode; }

    /// Runs the flow as configured. Resolved when the download is in, has taken too long, or is not going to start.
    engine::Promise<> TryConnectToServer();
    /// Logs in as that player ("0" for a new one), downloads all their rows over the local ones, and uploads the rest.
    /// The download replaces the old player whole, in one transaction; a switch that a kill cut short goes on at the
    /// next start, so the game never plays one player's rows mixed with another's.
    void SwitchUserAndRestartFlow(std::string_view newPlayerId);
    /// Whether a player switch has begun and its download is not saved yet, in this run or an earlier one.
    static bool IsSwitchingPlayer();
    /// Downloads again, and with `sync` uploads after that.
    void RestartFlow(bool sync);
    /// These three only go back to the login, for a running loop or the next run to pick up.
    void RestartFlowAfterUserSwitch() { Restart(SyncLoopState::LoggingIn); }
    void RestartFlowAfterBackground() { Restart(SyncLoopState::LoggingIn); }
    void ResumeConnectionAfterHold() { Restart(SyncLoopState::LoggingIn); }

    /// Only once `TryConnectToServer` has found the type `OnDemand` in the configuration.
    void SyncData() override;
    void GetServerTime() override;
    int GetMaxProgress() override;
    void ReportMaxProgress(int maxProgress) override;

    /// Gives up after some seconds. It then declares the sync completed, and answers still on their way are dropped.
    engine::Coroutine WaitForState(SyncLoopState state);
    engine::Coroutine WaitWhileInState(float secs, SyncLoopState state);
    bool IsTimeOut() const { return _timedOut; }
    SyncLoopState syncState() const { return _syncState; }

    engine::Coroutine TryGetVersion();
    /// For any failed request to the server. Puts the flow on hold, or starts over if the player is unknown there.
    void HandleErrorResponse(RequestResult result, const std::string& response);
    /// Its button, if it has a caption, resumes the flow.
    void ShowErrorDialog(std::string title, std::string message, std::string button);

    /// Publishes one configuration row. Only in the editor, from an upload scene.
    template <data::IConfigData T>
    engine::Coroutine UploadConfig(const T& row) {
        std::string table = AdjustTableToServerTableName(T::GetTableName());
        if constexpr (requires { T::GetServerTableName(); }) table = T::GetServerTableName();
        return UploadConfigRow({table, std::string(row.GetId()), engine::ToJsonText(row)}, T::IsBlob());
    }

private:
    using RequestType = ConnectionHandler::RequestType;
    /// Where a run ended. None when it timed out, or a player switch took over.
    using Outcome = std::optional<SyncLoopState>;

    // The flow.
    void ReadConfiguration();
    void Restart(SyncLoopState state);
    engine::Coroutine StartContinuousMode();
    /// Logs in and downloads, as far as that is still to do.
    engine::Coroutine Connect(Outcome& outcome);
    engine::Coroutine StartOnDemandMode(bool sync);
    engine::Coroutine RunPlayerSwitch();
    static bool IsUploadScene();

    // The messages.
    /// Leaves no response after a time-out, or when a player switch has made it an answer about somebody else.
    engine::Coroutine Exchange(RequestType type, std::string body, std::optional<Response>& response);
    engine::Coroutine TryLogin();
    engine::Coroutine TryGetPlayerData();
    engine::Coroutine TrySyncData();
    engine::Coroutine UploadConfigRow(const ServerRow& row, bool isBlob);
    void HandleLoginResponse(const Response& response);
    void HandleGetdataResponse(const Response& response);
    /// Whether the server has the rows now.
    bool HandleSyncStateResponse(const Response& response);
    void HandleServerTimeResponse(RequestResult result, const std::string& response);
    void HandleGetVersionResponse(RequestResult result, const std::string& response);
    void HandleUploadConfigRepsonse(RequestResult result, const std::string& response);
    /// None, with the failure handled, unless the request succeeded and the answer is sound.
    std::optional<SyncAnswer> Accept(const Response& response);
    void HandleMalformedResponse(const engine::JsonError& error);

    // Writing what the server sent. Each answers one name for each row.
    data::Names SaveConfigs(const ServerRows& rows);
    data::Names SaveSharedState(const ServerRows& rows);
    data::Names SaveStates(const ServerRows& rows);
    void UpdateSyncInfo(const SyncAnswer& answer);
    void StoreWatermarks(const SyncAnswer& answer);
    void StoreSyncInfo(std::string_view key, const std::optional<std::string>& value);
    static void EndPlayerSwitch();

    engine::Injected<data::IGameDB> _gameDB;
    engine::Injected<data::ServerTime> _serverTime;
    engine::Injected<core::IRoutineRunner> _routineRunner;
    engine::Injected<presentation::IGeneralDialogService> _generalDialog;
    engine::Injected<ModelSyncStartSignal> _modelSyncStartSignal;
    engine::Injected<ModelSyncCompletedSignal> _modelSyncCompletedSignal;
    engine::Injected<ConnectionDisconnectedSignal> _connectionDisconnectedSignal;
    engine::Injected<data::SyncStatesSignal> _syncStatesSignal;
    engine::Injected<data::SyncConfigsSignal> _syncConfigsSignal;
    engine::Injected<data::SyncSharedStateSignal> _syncSharedStateSignal;

    ConnectionHandler _connectionHandler;
    engine::Promise<> _promise;
    SyncLoopState _syncState = SyncLoopState::LoggingIn;
    FlowDisconnectReason _flowDisconnectReason = FlowDisconnectReason::Undefined;
    SyncType _syncType = SyncType::Continuous;
    /// The seconds after which `WaitForState` gives up.
    float _syncLoopLength = 5;
    int _playerSwitches = 0;
    bool _dataSyncEnabled = true;
    bool _loggedIn = false;
    bool _timedOut = false;
    bool _uploading = false;
    bool _initialized = false;
    bool _editorMode = false;
};

}  // namespace glitzway::server
