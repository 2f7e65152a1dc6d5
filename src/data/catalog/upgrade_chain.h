#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "data/catalog/item_group_config_model.h"

namespace glitzway::data {

/// The levels of an upgrade chain: level 0 is the group's first item, each item after it one level up, and the last
/// item is the chain's top, above which no purchase goes. Values in, values out.
struct UpgradeChain {
    /// The highest top that the game can serve: the shop shows a star for each level above the first, and has five.
    static constexpr int kHighestTopLevel = 5;

    /// The level of the chain's last item; 0 for a chain of one item or none.
    static int TopLevel(const ItemGroupConfigData& group) {
        return std::max(0, static_cast<int>(group.items.size()) - 1);
    }
    /// Whether the game can serve the chain: it has a first level, and no more levels than the shop has stars for.
    static bool IsServed(const ItemGroupConfigData& group) {
        return !group.items.empty() && TopLevel(group) <= kHighestTopLevel;
    }
    /// The level of an item: its last place in the chain; none when the chain lacks it.
    static std::optional<int> LevelOf(const ItemGroupConfigData& group, std::string_view itemId) {
        const auto last = std::ranges::find(group.items.rbegin(), group.items.rend(), itemId);
        if (last == group.items.rend()) return std::nullopt;
        return static_cast<int>(group.items.rend() - last) - 1;
    }
    /// The level that buying the next one reaches.
    static int After(const ItemGroupConfigData& group, int level) { return std::min(level + 1, TopLevel(group)); }
    /// The item of a level, kept within the chain; empty for a chain without items.
    static std::string ItemAt(const ItemGroupConfigData& group, int level) {
        if (group.items.empty()) return {};
        return group.items[static_cast<std::size_t>(std::clamp(level, 0, TopLevel(group)))];
    }
};

}  // namespace glitzway::data
