#pragma once

#include <string>

#include "engine/types/enum_names.h"

/// A marker in a segment that names the very item to put there.
namespace glitzway::runner::AbsoluteMarker {

enum class SpawnItem {
    None,
    HardCurrency,
    MyseryBox,
    MysteryBoxRare,
    POW_Candy,
    POW_Double,
    POW_Magnet,
    POW_Shoes,
    POW_Super
};

inline void DescribeEnum(engine::EnumNames<SpawnItem>& names) {
    names.InOrder({"None", "HardCurrency", "MyseryBox", "MysteryBoxRare", "POW_Candy", "POW_Double", "POW_Magnet",
                   "POW_Shoes", "POW_Super"});
}

/// The item's template under "Pickups/"; a coin for `None` and for unknown values. A power-up's is its pickup in
/// `kPowerupKinds`, which the content build holds the names of these values to.
inline std::string GetItemId(SpawnItem item) {
    const bool named = item != SpawnItem::None && engine::ParseEnum<SpawnItem>(engine::EnumName(item)).has_value();
    return named ? engine::EnumName(item) : "SoftCurrency";
}

}  // namespace glitzway::runner::AbsoluteMarker
