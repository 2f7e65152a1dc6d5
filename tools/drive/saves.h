#pragma once

#include <string>
#include <string_view>

namespace glitzway::drive {

/// Asks the running game's database file, as it stands on disk, what a query answers: the first column of each row,
/// joined by commas. SQL NULL reads as an empty text. Throws when SQLite refuses the query.
std::string QuerySaves(std::string_view statement);

/// What the player's saved balance of a currency ("SOFT", "HARD") holds, read from the game's database as it stands:
/// 0 when the currency has no entry. Throws when the game is not running or its row cannot be read.
int SavedBalance(std::string_view currency);
/// How many of an item the player's saved inventory holds: 0 without an entry.
int SavedQuantity(std::string_view itemConfigId);

}  // namespace glitzway::drive
