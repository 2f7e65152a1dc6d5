#pragma once

#include "core/views/game_command.h"

namespace glitzway::server {

class ISyncService;

/// Notes a level that was won for the first time, for the next sync to report.
class ReportMaxProgressCommand : public core::GameCommand {
public:
    void Inject(engine::Injector& inject) override;
    void Execute() override;

private:
    engine::Injected<ISyncService> _syncService;
    int _level = 0;
};

}  // namespace glitzway::server
