#pragma once

#include "core/views/game_command.h"

namespace glitzway::data {
class ServerTime;
}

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

/// Sets the clock again, since it stands still while the game is away.
class RefreshServerTimeCommand : public core::GameCommand {
public:
    void Inject(engine::Injector& inject) override;
    void Execute() override;

private:
    engine::Injected<data::ServerTime> _serverTime;
};

/// The same when the network is back, since a refresh may have failed without it.
class RefreshServerTimeOnConnectCommand : public RefreshServerTimeCommand {
public:
    void Inject(engine::Injector& inject) override;
    void Execute() override;

private:
    bool _connected = false;
};

}  // namespace glitzway::server
