/*
 * Deletes configuration rows and raises the database's version number, for use in the editor. Both
 * deletions assert the editor, then have CanDeleteFrom check the table name, and only after that
 * touch rows.
 */
#include "data/database/game_db.h"
#include "data/database/schema.h"
#include "engine/base/application.h"
#include "engine/base/log.h"
#include "util/logging/debugger.h"

namespace glitzway::data {

using engine::Application::isEditor;

bool GameDB::CanDeleteFrom(std::string_view configTable) {
    if (IsTableOfKind(configTable, schema::kConfigPostfix)) return true;
    engine::LogWarning("GameDB - Skipping delete from non existing config table: {}", configTable);
    return false;
}

bool GameDB::DeleteConfig(std::string_view configTable, std::string_view configId) {
    util::Debugger::Assert(isEditor(), "DeleteConfig can only be used in Engine Editor");
    if (!CanDeleteFrom(configTable)) return false;
    if (DeleteRow(configTable, configId)) return true;
    engine::LogInfo("GameDB Delete failed ({}), config already deleted or did not exist", configId);
    return false;
}

bool GameDB::DeleteAllConfigs(std::string_view configTable) {
    util::Debugger::Assert(isEditor(), "DeleteAllConfigs can only be used in Engine Editor");
    if (!CanDeleteFrom(configTable)) return false;
    // A table name cannot be bound as a value, so it is joined into the text; the check above must
    // come first.
    if (ChangesARow("DELETE FROM " + TableNames(configTable).table)) return true;
    engine::LogInfo("GameDB Delete failed, table already empty");
    return false;
}

void GameDB::IncrementLocalDBVersion() {
    util::Debugger::Assert(isEditor(), "Local db can only be incremented in Engine Editor");
    try {
        // Without a WHERE every row goes up by one, 4 becoming 5, say. An exception from
        // connecting or updating ends as a log line.
        ConnectDB().Execute("UPDATE db_version SET db_version_version = db_version_version + 1");
    } catch (const std::exception& failure) {
        engine::LogInfo("GameDB IncrementLocalDBVersion - no db, assuming version 0.\n{}", failure.what());
    }
}

}  // namespace glitzway::data
