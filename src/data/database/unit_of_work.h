#pragma once

#include <exception>

#include "data/database/i_game_db.h"

namespace glitzway::data {

/// Saves one player action whole. Every save made while a scope is open, through any model or the database itself,
/// joins one transaction that the outermost scope commits when it ends or at `Commit`. A failed write inside, or an
/// exception leaving a scope, rolls the whole of it back, and the models that wrote in it reload what the file holds.
/// An inner scope joins the outer one.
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
        if (!_ended) _committed = _database.EndWork(true);
        _ended = true;
        return _committed;
    }

private:
    IGameDB& _database;
    int _exceptions;
    bool _ended = false;
    bool _committed = false;
};

}  // namespace glitzway::data
