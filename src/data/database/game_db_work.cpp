/*
 * Runs nested scopes as one SQLite transaction, and keeps the writes of a scope that the disk
 * refused in `_held` until they can be replayed. Opening a scope only locks and counts; the first
 * WorkConnection begins the transaction and replays the held writes ahead of the scope's own. The
 * outermost CloseWork commits or rolls back, settles `_held` and tells the joined owners.
 * `_dbAccessLock` guards this state and must be recursive, since scopes nest.
 */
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
    OpenWork();
}

void GameDB::OpenWork() const {
    // Stays locked until the matching CloseWork, so other threads wait out the whole scope.
    _dbAccessLock.lock();
    ++_work.depth;
}

Connection* GameDB::WorkConnection() const {
    if (_work.depth == 0) return nullptr;
    if (_work.begun) return _work.connection.get();
    // Set before trying, so that after a failed begin the scope's later calls get null instead of
    // another round of attempts.
    _work.begun = true;
    // Immediate, so that a file held by another connection shows here, where trying again is harmless.
    SaveFault fault = SaveFault::None;
    for (int attempt = 1; attempt <= kAttempts; ++attempt) {
        try {
            auto connection = std::make_unique<Connection>(ConnectDB());
            connection->Execute("BEGIN IMMEDIATE");
            ReplayHeldWork(*connection);
            // Handed over only once begin and replay have both succeeded; until then a failure
            // destroys the connection, and a retry starts on a new one.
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

void GameDB::ReplayHeldWork(Connection& connection) const {
    if (_held.empty()) return;
    _work.wrote = true;
    connection.Execute("SAVEPOINT held");
    try {
        for (const Statement& held : _held) connection.Execute(held.query, held.values);
    } catch (const std::exception& failure) {
        if (!IsRefused(failure)) throw;
        // Nothing that the disk does can make it, and held on to it would keep every later save from the disk.
        LogError("GameDB A held write is refused, and the writes held with it are dropped: {}", failure.what());
        connection.Execute("ROLLBACK TO held");
        _held.clear();
    }
    // ROLLBACK TO undoes the writes but leaves the savepoint open, so it is released on both
    // paths. If the second of three held writes is refused, the first is undone too, and the
    // scope's transaction goes on.
    connection.Execute("RELEASE held");
}

WorkEnd GameDB::EndWork(bool keep) {
    return CloseWork(keep);
}

WorkEnd GameDB::CloseWork(bool keep) const {
    if (_work.depth == 0) return WorkEnd::Undone;
    if (!keep) {
        _work.failed = true;
        _work.undo = true;
    }
    if (--_work.depth > 0) {
        // The flags outlive the inner scope: one closed with `keep` false answers Undone here, and
        // makes the outermost roll back too.
        const WorkEnd soFar = !_work.failed ? WorkEnd::Saved : _work.undo ? WorkEnd::Undone : WorkEnd::Held;
        _dbAccessLock.unlock();
        return soFar;
    }

    // Emptied before the callbacks run, so that a scope opened from one of them starts afresh at
    // depth 0.
    Work work = std::exchange(_work, {});
    WorkEnd end = WorkEnd::Saved;
    // FinishWork also answers true for a scope that never asked for a connection; nothing was
    // replayed then, so the held writes must stay.
    if (FinishWork(work)) {
        // The held writes went first in its transaction.
        if (work.connection) _held.clear();
    } else if (work.undo) {
        end = WorkEnd::Undone;
        engine::LogWarning("GameDB An action could not be saved whole and has been undone");
    } else {
        end = WorkEnd::Held;
        engine::LogWarning("GameDB An action could not be saved yet, and is held to be saved whole as soon as it can");
        std::ranges::move(work.statements, std::back_inserter(_held));
    }
    for (const auto& [owner, ended] : work.joined) ended(end);
    _dbAccessLock.unlock();
    return end;
}

bool GameDB::FinishWork(Work& work) {
    if (!work.connection) return !work.failed;
    SaveFault fault = SaveFault::None;
    if (!work.failed) {
        for (int attempt = 1; attempt <= kAttempts; ++attempt) {
            try {
                work.connection->Execute("COMMIT");
                // A scope that only read proves nothing about the disk taking writes.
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

bool GameDB::JoinWork(const void* owner, std::function<void(WorkEnd)> ended) {
    std::scoped_lock lock(_dbAccessLock);
    if (_work.depth == 0) return false;
    for (const auto& [joined, unused] : _work.joined)
        if (joined == owner) return true;
    _work.joined.emplace_back(owner, std::move(ended));
    return true;
}

void GameDB::SpoilWork() {
    std::scoped_lock lock(_dbAccessLock);
    if (_work.depth == 0) return;
    _work.failed = true;
    _work.undo = true;
}

// Alone this does not stop a commit; it only turns the end of a failed scope from Held to Undone.
void GameDB::MarkFromServer() const {
    // The server still has what it sent: a download that the disk refuses is dropped, and asked for again.
    if (_work.depth > 0) _work.undo = true;
}

bool GameDB::HasHeldWork() const {
    std::scoped_lock lock(_dbAccessLock);
    return !_held.empty();
}

// The empty scope exists for WorkConnection to replay the held writes and CloseWork to commit
// them. Inside an open scope the close is an inner one and commits nothing, so it does not clear
// them.
bool GameDB::WriteHeldWork() {
    std::scoped_lock lock(_dbAccessLock);
    if (_held.empty()) return true;
    OpenWork();
    WorkConnection();
    CloseWork(true);
    return _held.empty();
}

std::optional<int> GameDB::ExecuteAfterHeldWork(const std::string& query, Connection::Values values,
                                                int attempts) const {
    OpenWork();
    const std::optional<int> count = ExecuteQueryWithLockCheck(query, values, attempts);
    // A write that ends up held answers none, though it may still reach the disk later.
    return CloseWork(true) == WorkEnd::Saved ? count : std::nullopt;
}

bool GameDB::InWork() const {
    std::scoped_lock lock(_dbAccessLock);
    return _work.depth > 0;
}

}  // namespace glitzway::data
