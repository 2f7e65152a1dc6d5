#pragma once

#include <string_view>

namespace glitzway::drive {

/// What the player's saved balance of a currency ("SOFT", "HARD") holds, read from the game's database as it stands:
/// 0 when the currency has no entry. Throws when the game is not running or its row cannot be read.
int SavedBalance(std::string_view currency);
/// How many of an item the player's saved inventory holds: 0 without an entry.
int SavedQuantity(std::string_view itemConfigId);

}  // namespace glitzway::drive
