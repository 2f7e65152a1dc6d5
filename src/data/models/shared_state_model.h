#pragma once

#include "data/database/i_game_db.h"
#include "data/database/unit_of_work.h"
#include "data/models/load_log.h"
#include "data/models/sync_signals.h"
#include "data/models/work_check.h"
#include "data/records/lookup.h"
#include "engine/injection/injector.h"

namespace glitzway::data {

/// Every row of one shared-state table, in table order. Each save reloads them all, so a reference into
/// `_sharedStateItems` must not be kept across one. A row whose write fails is held as it was meant to be saved, and a
/// unit of work that is undone puts back the rows as they were before it.
template <ISharedData TSharedStateData>
class SharedStateModel : public engine::Injectable {
public:
    using RecordType = TSharedStateData;

    void Inject(engine::Injector& inject) override { inject(_gameDB, _syncSharedStateSignal); }
    void PostConstruct() override { Init(); }

    void Init() {
        _gameDB->RegisterAndInitSharedState(TSharedStateData::GetTableName());
        std::vector<std::string> setAside;
        Load(&setAside);
        StartAfresh(setAside);
        ValidateInit();
        _syncSharedStateSignal->AddListener({this, &SharedStateModel::OnSharedStateSync});
    }

    /// When the database fails, the rows held stay. `setAside` gets the ids of the rows that could not be read.
    bool Load(std::vector<std::string>* setAside = nullptr) {
        std::optional<std::vector<TSharedStateData>> rows =
            _gameDB->template LoadSharedState<TSharedStateData>(setAside, RefuseWhole());
        _stale = !rows;
        if (_stale) return false;
        _sharedStateItems = std::move(*rows);
        if (!_joined) _settled = _sharedStateItems;
        const RecordLine line = [this](std::size_t index) { return _sharedStateItems[index].ToLogString(); };
        LogSharedStateLoad(typeName(), _sharedStateItems.size(), _shortLoadLog ? nullptr : line);
        return true;
    }

    /// Loads again after a failed load. Call it before deciding what to save from the rows held.
    bool EnsureLoaded() { return !_stale || Load(); }

    /// After a failed load the record may rest on rows that are out of date, so this loads again instead of writing.
    bool Save(const TSharedStateData& shared) {
        JoinWork();
        if (_stale) _gameDB->SpoilWork();
        const bool saved = !_stale && _gameDB->UpdateSharedState(shared);
        if (saved || _stale) {
            Load();
        } else if (TSharedStateData* held = FindBy(_sharedStateItems, &TSharedStateData::GetId, shared.GetId())) {
            *held = shared;
        } else {
            _sharedStateItems.push_back(shared);
        }
        Settle();
        return saved;
    }

    bool DeleteSharedState(TSharedStateData shared) {
        JoinWork();
        std::erase_if(_sharedStateItems, [&](const TSharedStateData& row) { return row.GetId() == shared.GetId(); });
        Settle();
        return _gameDB->DeleteSharedState(shared);
    }

    void OnClearSharedState() {
        JoinWork();
        _sharedStateItems.clear();
        Settle();
        _gameDB->template ClearSharedStateData<TSharedStateData>();
    }

    void OnSharedStateSync(const Names& affectedTables) {
        if (std::ranges::count(affectedTables, TSharedStateData::GetTableName()) == 0) return;
        Load();
        ValidateAfterSync();
    }

    std::vector<TSharedStateData> GetAllSharedState() const { return _sharedStateItems; }
    virtual std::optional<TSharedStateData> GetSharedStateItem(std::string_view id) const {
        return CopyOf(FindRow(id));
    }
    const std::string& Tag() const { return typeName(); }
    /// For a `UnitOfWork` around an action on this model.
    IGameDB& database() const { return *_gameDB; }

protected:
    virtual bool ValidateInit() { return true; }
    virtual bool ValidateAfterSync() { return true; }
    /// Refuses a row whole, by throwing `engine::JsonError`, whatever of it could be read.
    virtual RecordCheck<TSharedStateData> RefuseWhole() const { return {}; }
    /// What the rest of the save proves of a row that could not be read whole, given what could be read of it
    /// (`usable`, none when nothing could); none when nothing is proven of it.
    virtual std::optional<TSharedStateData> ProveFromTheRest(std::string_view /*id*/,
                                                             std::optional<TSharedStateData> usable) const {
        return usable;
    }

    /// Null for an unknown id.
    const TSharedStateData* FindRow(std::string_view id) const {
        return FindBy(_sharedStateItems, &TSharedStateData::GetId, id);
    }

    std::vector<TSharedStateData> _sharedStateItems;
    bool _shortLoadLog = false;

private:
    /// Each row that could not be read whole, and whose text has been kept, is written again as what could be read of
    /// it and what the rest of the save proves, or else removed, all at once: the player hears of it once.
    void StartAfresh(const std::vector<std::string>& setAside) {
        if (setAside.empty()) return;
        UnitOfWork work(*_gameDB);
        for (const std::string& id : setAside) {
            if (std::optional<TSharedStateData> proven = ProveFromTheRest(id, CopyOf(FindRow(id)))) {
                Save(*proven);
            } else {
                TSharedStateData gone;
                gone.id = id;
                DeleteSharedState(gone);
            }
        }
        work.Commit();
    }

    /// Every change comes here first.
    void JoinWork() {
        RequireWork(*_gameDB, typeName());
        _joined = _gameDB->JoinWork(this, [this](WorkEnd end) {
            _joined = false;
            if (end == WorkEnd::Undone) {
                _sharedStateItems = _settled;
            } else {
                _settled = _sharedStateItems;
            }
        });
    }
    /// Outside a unit of work, every change stands at once.
    void Settle() {
        if (!_joined) _settled = _sharedStateItems;
    }

    engine::Injected<IGameDB> _gameDB;
    engine::Injected<SyncSharedStateSignal> _syncSharedStateSignal;
    bool _stale = false;
    /// The rows as they stood before the unit of work that this model has joined, if any.
    std::vector<TSharedStateData> _settled;
    bool _joined = false;
};

}  // namespace glitzway::data
