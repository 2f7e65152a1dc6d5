#pragma once

#include <algorithm>

#include "data/database/i_game_db.h"
#include "data/database/unit_of_work.h"
#include "data/models/sync_signals.h"
#include "data/models/work_check.h"
#include "engine/base/log.h"
#include "engine/injection/injector.h"

namespace glitzway::data {

/// The player's one record of a kind. There is always a record to work on: a row that cannot be read gives a new one.
/// Operations change `_data` and then `Save`; after a failed write the change stays in memory for the next one, and
/// a unit of work that is undone puts back the record as it was before it.
template <IStateData TStateData>
class StateModel : public engine::Injectable {
public:
    using RecordType = TStateData;

    void Inject(engine::Injector& inject) override { inject(_gameDB, _syncStateSignal); }
    void PostConstruct() override { Init(); }

    virtual void Init() {
        engine::LogInfo("Name is {}", typeName());
        if (Load()) MendFromTheRest();
        ValidateInit();
        _syncStateSignal->AddListener({this, &StateModel::OnStateSync});
    }

    /// Unless the row can be read, the record held stays. False when the database failed.
    bool Load() {
        LoadedState<TStateData> loaded =
            _gameDB->template LoadState<TStateData>([this](const TStateData& record) { CheckAgainstTheRest(record); });
        _stale = loaded.databaseFailed;
        _afresh = !loaded.record && !_stale;
        _rebuilt = !loaded.refusedFields.empty();
        if (_rebuilt)
            engine::LogWarning("{}: {} could not be used, and the rest of the row is kept", typeName(),
                               fmt::join(loaded.refusedFields, ", "));
        if (loaded.record) {
            _data = std::move(*loaded.record);
            engine::LogInfo("LOAD STATE ({}) {}", typeName(), _data.ToLogString());
        } else if (_stale) {
            engine::LogError("Error in {}.Load: - the database failed", typeName());
        } else {
            engine::LogInfo("Loaded empty data for : {}", typeName());
        }
        if (!_stale && !_joined) _settled = _data;
        return !_stale;
    }

    /// A record that never saw the stored row must not replace it. After a failed load, this loads again instead.
    bool Save() {
        RequireWork(*_gameDB, typeName());
        _joined = _gameDB->JoinWork(this, [this](WorkEnd end) { OnWorkEnded(end); });
        bool saved = false;
        if (!_stale) {
            saved = _gameDB->UpdateState(TStateData::GetStateName(), engine::ToJsonText(_data));
        } else {
            _gameDB->SpoilWork();
            Load();
        }
        if (!_joined) _settled = _data;
        return saved;
    }

    void OnStateSync(const Names& affectedStateIds) {
        if (std::ranges::count(affectedStateIds, TStateData::GetStateName()) == 0) return;
        Load();
        PerformAfterSync();
    }

    TStateData GetState() const { return _data; }
    /// For a `UnitOfWork` around an action on this model.
    IGameDB& database() const { return *_gameDB; }

protected:
    virtual bool ValidateInit() { return true; }
    virtual void PerformAfterSync() {}
    /// Throws `engine::JsonError` for a record that the rest of the save shows no action could have made.
    virtual void CheckAgainstTheRest(const TStateData&) const {}
    /// Raises what the rest of the save proves the record holds at least: in a new record, in one whose refused fields
    /// are at their new-record values, and in one read whole, which an older game may have left short.
    virtual void ProveFromTheRest(TStateData&) const {}

    /// Loads again after a failed load. For operations whose change is too dear to be dropped by `Save`.
    bool EnsureLoaded() { return !_stale || Load(); }

    TStateData _data;

private:
    /// A row that was missing starts from what the rest of the save proves, as do the fields of one that held what no
    /// action makes, the other fields staying as they were; a record short of what the rest proves is raised to it.
    /// Such a record is written so at once: the player hears of it once, and later saves build on it.
    void MendFromTheRest() {
        TStateData proven = _data;
        ProveFromTheRest(proven);
        if (!_afresh && !_rebuilt && engine::ToJsonText(proven) == engine::ToJsonText(_data)) return;
        _data = std::move(proven);
        UnitOfWork work(*_gameDB);
        Save();
        work.Commit();
    }

    void OnWorkEnded(WorkEnd end) {
        _joined = false;
        if (end == WorkEnd::Undone) {
            _data = _settled;
        } else {
            _settled = _data;
        }
    }

    engine::Injected<IGameDB> _gameDB;
    engine::Injected<SyncStatesSignal> _syncStateSignal;
    bool _stale = false;
    /// The last load found no record to read.
    bool _afresh = false;
    /// The last load read the record without some fields that held what no action makes.
    bool _rebuilt = false;
    /// The record as it stood before the unit of work that this model has joined, if any.
    TStateData _settled;
    bool _joined = false;
};

}  // namespace glitzway::data
