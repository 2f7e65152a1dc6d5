#pragma once

#include <exception>

#include "data/database/i_game_db.h"

namespace glitzway::data {

/// Saves one player action whole. Every save made while a scope is open, through any model or the database itself,
/// joins one transaction that the outermost scope commits when it ends or at `Commit`. When the disk refuses it (full,
/// read-only, held by another program) the models keep the action and the database writes it whole with the next
/// write that works (see `WorkEnd`). A write that can never be made, or an exception leaving a scope, undoes the whole
/// of it, and the models that wrote in it go back to what they held before. An inner scope joins the outer one.
///
///     data::UnitOfWork work(*_gameDB);
///     currency.Spend(...); inventory.Add(...);
///     if (!work.Commit()) ...
class UnitOfWork {
public:
    explicit UnitOfWork(IGameDB& database) : _database(database), _exceptions(std::uncaught_exceptions()) {
        _database.BeginWork();
    }
    /// For a caller that holds a model rather than the database.
    template <class Model>
    requires requires(const Model& model) {
        { model.database() } -> std::convertible_to<IGameDB&>;
    }
    explicit UnitOfWork(const Model& model) : UnitOfWork(model.database()) {}

    ~UnitOfWork() {
        if (!_ended) _database.EndWork(std::uncaught_exceptions() <= _exceptions);
    }
    UnitOfWork(const UnitOfWork&) = delete;
    UnitOfWork& operator=(const UnitOfWork&) = delete;

    /// Ends the scope now. The outermost answers whether its rows reached the disk; an inner one whether nothing has
    /// failed so far. A second call answers the same again.
    bool Commit() {
        if (!_ended) _end = _database.EndWork(true);
        _ended = true;
        return _end == WorkEnd::Saved;
    }
    /// After `Commit`: whether the action was undone in memory as well, rather than saved or held for the disk.
    bool Undone() const { return _ended && _end == WorkEnd::Undone; }

private:
    IGameDB& _database;
    int _exceptions;
    bool _ended = false;
    WorkEnd _end = WorkEnd::Undone;
};

}  // namespace glitzway::data
