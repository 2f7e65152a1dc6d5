#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "data/database/record_contracts.h"
#include "engine/types/json.h"

namespace glitzway::data {

/// The database that ships with the game: the whole schema, a new player's rows (blank unless given), these
/// configuration rows, and how many of them each configuration table holds.
struct Seed {
    struct Row {
        std::string id;
        std::string data;
    };

    /// An installed database takes over a seed's rows only when this is higher than its own.
    int version = 1;
    std::map<std::string, std::vector<Row>> configRows;
    /// A new player's record of a state, by state name. An installed game keeps its own rows.
    std::map<std::string, std::string> stateRows;

    template <IConfigData T>
    Seed& Add(const T& record) {
        configRows[std::string(T::GetTableName())].push_back({record.GetId(), engine::ToJsonText(record)});
        return *this;
    }

    /// Replaces the file. The same seed always gives the same bytes.
    void WriteTo(const std::filesystem::path& file) const;
};

}  // namespace glitzway::data
