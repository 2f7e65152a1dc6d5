/*
 * Passes a newly reached level to the sync service, and refreshes the server clock either
 * unconditionally or on a connection change. The connection variant builds on the plain refresh
 * and calls its base for both injection and execution.
 */
#include "server/sync/sync_commands.h"

#include "data/clock/server_time.h"
#include "server/sync/i_sync_service.h"

namespace glitzway::server {

void ReportMaxProgressCommand::Inject(engine::Injector& inject) {
    GameCommand::Inject(inject);
    inject(_syncService);
    inject.Argument(_level);
}

void ReportMaxProgressCommand::Execute() {
    engine::LogInfo("ReportMaxProgressCommand.Execute : reporting max progress for new level reached - {}", _level);
    _syncService->ReportMaxProgress(_level);
}

void RefreshServerTimeCommand::Inject(engine::Injector& inject) {
    GameCommand::Inject(inject);
    inject(_serverTime);
}

void RefreshServerTimeCommand::Execute() {
    _serverTime->Refresh();
}

void RefreshServerTimeOnConnectCommand::Inject(engine::Injector& inject) {
    // The base call fills `_serverTime`, which the inherited Execute uses.
    RefreshServerTimeCommand::Inject(inject);
    inject.Argument(_connected);
}

void RefreshServerTimeOnConnectCommand::Execute() {
    // A change to disconnected leaves the clock as it was.
    if (_connected) RefreshServerTimeCommand::Execute();
}

}  // namespace glitzway::server
