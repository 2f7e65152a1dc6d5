#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "data/catalog/item_group_config_model.h"

namespace glitzway::data {

/// The levels of an upgrade chain: level 0 is the group's first item, each item after it one level up, and no
/// purchase goes above `kTopLevel`. Values in, values out.
struct UpgradeChain {
    static constexpr int kTopLevel = 5;

    /// The level of an item: its last place in the chain; none when the chain lacks it.
    static std::optional<int> LevelOf(const ItemGroupConfigData& group, std::string_view itemId) {
        const auto last = std::ranges::find(group.items.rbegin(), group.items.rend(), itemId);
        if (last == group.items.rend()) return std::nullopt;
        return static_cast<int>(group.items.rend() - last) - 1;
    }
    /// The level that buying the next one reaches.
    static constexpr int After(int level) { return std::min(level + 1, kTopLevel); }
    /// The item of a level, kept within the chain; empty for a chain without items.
    static std::string ItemAt(const ItemGroupConfigData& group, int level) {
        if (group.items.empty()) return {};
        return group.items[static_cast<std::size_t>(std::clamp(level, 0, static_cast<int>(group.items.size()) - 1))];
    }
};

}  // namespace glitzway::data
