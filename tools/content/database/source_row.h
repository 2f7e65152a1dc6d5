#pragma once

#include <any>
#include <map>
#include <string>
#include <vector>

#include "content/source/source.h"
#include "data/database/seed.h"

namespace glitzway::content {

/// One row of a table, as the game will read it and where it was written.
struct SourceRow {
    data::Seed::Row stored;
    /// Of the table's record type.
    std::any record;
    Source source;
    /// Within the source's JSON.
    const engine::Json* node;
};

using SourceTables = std::map<std::string, std::vector<SourceRow>, std::less<>>;

}  // namespace glitzway::content
