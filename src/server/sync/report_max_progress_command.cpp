/*
 * Hands the level given as the command's argument to the sync service. Inject must fill both
 * members before Execute runs, since Execute uses the service unchecked.
 */
#include "server/sync/report_max_progress_command.h"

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

}  // namespace glitzway::server
