#pragma once

#include <string>
#include <string_view>

namespace glitzway::drive {

/// Asks the running game's database file, as it stands on disk, what a query answers: the first column of each row,
/// joined by commas. SQL NULL reads as an empty text. Throws when SQLite refuses the query.
std::string QuerySaves(std::string_view statement);

}  // namespace glitzway::drive
