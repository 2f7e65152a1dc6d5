#pragma once

#include "data/database/i_game_db.h"
#include "data/models/load_log.h"
#include "data/models/sync_signals.h"
#include "data/records/lookup.h"
#include "engine/injection/injector.h"
#include "util/logging/core_logger.h"
#include "util/logging/debugger.h"

namespace glitzway::data {

/// Every row of one configuration table, in table order. It reloads when the server changes the table, so a reference
/// into `_configs` must not be kept.
template <IConfigData TConfigData>
class ConfigModel : public engine::Injectable {
public:
    using RecordType = TConfigData;

    void Inject(engine::Injector& inject) override { inject(_gameDB, _syncConfigsSignal); }
    void PostConstruct() override { Init(); }

    void Init() {
        _loggerModule = util::CoreLogger::RegisterModule(typeName());
        Load();
        _syncConfigsSignal->AddListener({this, &ConfigModel::OnConfigSync});
    }

    /// When the database fails, the rows held stay.
    bool Load() {
        std::optional<std::vector<TConfigData>> rows = _gameDB->template LoadConfig<TConfigData>();
        if (!rows) return false;
        _configs = std::move(*rows);
        const RecordLine line = [this](std::size_t index) { return _configs[index].ToLogString(); };
        LogConfigLoad(typeName(), _configs.size(), _shortLoadLog ? nullptr : line);
        return true;
    }

    void OnConfigSync(const Names& affectedTables) {
        if (std::ranges::count(affectedTables, TConfigData::GetTableName()) > 0) Load();
    }

    std::vector<TConfigData> GetAllConfigs() const { return _configs; }
    /// Throws for an unknown id.
    TConfigData GetConfig(std::string_view id) const { return Row(id); }

protected:
    /// Null for an unknown id.
    const TConfigData* FindRow(std::string_view id) const { return FindBy(_configs, &TConfigData::GetId, id); }

    const TConfigData& Row(std::string_view id) const {
        const TConfigData* row = FindRow(id);
        if (row) return *row;
        util::Debugger::Assert(
            false, fmt::format("{}.GetConfig(id) - Request for config data with illegal id: {}", typeName(), id));
        std::abort();
    }

    std::vector<TConfigData> _configs;
    int _loggerModule = 0;
    bool _shortLoadLog = false;

private:
    engine::Injected<IGameDB> _gameDB;
    engine::Injected<SyncConfigsSignal> _syncConfigsSignal;
};

}  // namespace glitzway::data
