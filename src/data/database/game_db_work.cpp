#include "data/database/game_db.h"
#include "engine/base/log.h"
#include "engine/base/statics.h"

namespace glitzway::data {

using engine::LogError;
using engine::SaveFault;

void GameDB::ReportWrite(SaveFault fault) {
    engine::Static<engine::SaveHealth>().Report(engine::SaveStore::Database, fault);
}

void GameDB::BeginWork() {
    _dbAccessLock.lock();
    ++_work.depth;
}

Connection* GameDB::WorkConnection() const {
    if (_work.depth == 0) return nullptr;
    if (_work.begun) return _work.connection.get();
    _work.begun = true;
    // Immediate, so that a file held by another connection shows here, where trying again is harmless.
    SaveFault fault = SaveFault::None;
    for (int attempt = 1; attempt <= kAttempts; ++attempt) {
        try {
            auto connection = std::make_unique<Connection>(_dbPath, Connection::Access::Write, _options.busyTimeoutMs);
            connection->Execute("BEGIN IMMEDIATE");
            _work.connection = std::move(connection);
            return _work.connection.get();
        } catch (const std::exception& failure) {
            LogError("GameDB Could not begin a transaction: {}", failure.what());
            fault = FaultOf(failure);
            if (!IsLocked(failure)) break;
        }
    }
    _work.failed = true;
    ReportWrite(fault);
    return nullptr;
}

bool GameDB::EndWork(bool keep) {
    if (_work.depth == 0) return false;
    if (!keep) _work.failed = true;
    if (--_work.depth > 0) {
        const bool sound = !_work.failed;
        _dbAccessLock.unlock();
        return sound;
    }

    Work work = std::exchange(_work, {});
    const bool committed = FinishWork(work);
    if (!committed) {
        engine::LogWarning("GameDB An action could not be saved whole and has been undone");
        // The models reload with no scope open, so they read what the file holds now.
        for (const auto& [owner, restore] : work.restores) restore();
    }
    _dbAccessLock.unlock();
    return committed;
}

bool GameDB::FinishWork(Work& work) {
    if (!work.connection) return !work.failed;
    SaveFault fault = SaveFault::None;
    if (!work.failed) {
        for (int attempt = 1; attempt <= kAttempts; ++attempt) {
            try {
                work.connection->Execute("COMMIT");
                if (work.wrote) ReportWrite(SaveFault::None);
                return true;
            } catch (const std::exception& failure) {
                LogError("GameDB Could not commit a transaction: {}", failure.what());
                fault = FaultOf(failure);
                if (!IsLocked(failure)) break;
            }
        }
        ReportWrite(fault);
    }
    try {
        work.connection->Execute("ROLLBACK");
    } catch (const std::exception& failure) {
        // SQLite may have rolled back already, as it does when the disk is full.
        engine::LogInfo("GameDB Rollback: {}", failure.what());
    }
    return false;
}

void GameDB::JoinWork(const void* owner, std::function<void()> restore) {
    std::scoped_lock lock(_dbAccessLock);
    if (_work.depth == 0) return;
    for (const auto& [joined, unused] : _work.restores)
        if (joined == owner) return;
    _work.restores.emplace_back(owner, std::move(restore));
}

void GameDB::SpoilWork() {
    std::scoped_lock lock(_dbAccessLock);
    if (_work.depth > 0) _work.failed = true;
}

bool GameDB::InWork() const {
    std::scoped_lock lock(_dbAccessLock);
    return _work.depth > 0;
}

}  // namespace glitzway::data
