#pragma once

#include "content/database/tables.h"

namespace glitzway::content {

/// One for each folder of the game that owns records.
void AddDataTables(Tables& tables);
void AddRunTables(Tables& tables);
void AddTrackTables(Tables& tables);
void AddMonetizationTables(Tables& tables);
void AddScreenTables(Tables& tables);

inline Tables AllTables() {
    Tables tables;
    AddDataTables(tables);
    AddRunTables(tables);
    AddTrackTables(tables);
    AddMonetizationTables(tables);
    AddScreenTables(tables);
    return tables;
}

}  // namespace glitzway::content
