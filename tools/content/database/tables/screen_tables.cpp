/*
 * Checks the texts that go with fame levels, fans and tips against the tables and lists that
 * decide which texts are needed. The number of fame levels comes from the map table, and the
 * titles and the free gift packs must match it. Fan messages and tips are looked up under fixed
 * names, and each power-up kind adds one tip name. AddScreenTables registers both checks.
 */
#include <algorithm>
#include <array>

#include "content/database/tables/all_tables.h"
#include "data/catalog/item_group_config_model.h"
#include "runner/config/map_config_model.h"
#include "runner/powerups/powerup_kinds.h"
#include "screens/config/fan_bonus_config_model.h"
#include "screens/config/title_config_model.h"

namespace glitzway::content {
namespace {

using namespace screens;
using data::ItemConfigData;
using data::ItemGroupConfigData;
using data::ItemType;

// Each name here must be a key of both the messages and the usernames; CheckFans reports the ones
// that lack either.
constexpr std::array kFans{"Stache", "TeenGirl", "Hipster"};

/// The keys that runs ask for, each with the highest number that follows it (0 for none).
/// Each power-up has a tip of its own besides, under its type's name.
constexpr std::array<std::pair<std::string_view, int>, 7> kTipKeys{
    {{"HARD", 2}, {"POWERUP", 3}, {"FAME", 6}, {"OBJECTIVE", 4}, {"CHASER", 5}, {"COMMON", 0}, {"FAIL", 0}}};

// Only the first map row counts. Without a map the result is 0, which makes CheckTitles ask for
// one title and no gifts.
std::size_t FameLevelCount(const RowCheck& check) {
    const std::vector<runner::MapConfigData> maps = check.rows<runner::MapConfigData>();
    return maps.empty() ? 0 : maps.front().fameLevels.size();
}

/// A fame level's gift is a pack whose price is nothing, so that the store can grant it.
bool IsFameGift(const ItemGroupConfigData& group, const std::vector<ItemConfigData>& items) {
    // Returns an iterator into `items`, or its end for an unknown id, which the loop must test
    // before it reads the item.
    const auto item = [&](const std::string& id) { return std::ranges::find(items, id, &ItemConfigData::id); };
    bool free = false, gives = false;
    for (const std::string& id : group.items) {
        const auto found = item(id);
        if (found == items.end()) return false;
        if (found->itemType == ItemType::PackCost) {
            // Free means exactly one cost, of 0 SOFT; an empty cost list does not count as free.
            free = found->costs.size() == 1 && found->costs.front().key == "SOFT" && found->costs.front().value == 0;
        }
        gives = gives || found->itemType == ItemType::Currency;
    }
    // A group without a PackCost item leaves `free` false, and one without a currency item leaves
    // `gives` false, so an empty group is no gift.
    return group.type == data::ItemGroupConfigType::Pack && free && gives;
}

void CheckTitles(const TitleConfigData& titles, RowCheck& check) {
    const std::size_t levels = FameLevelCount(check);
    // Level 0 has an entry as well: 5 fame levels need 6 titles and 6 descriptions.
    check.That(titles.titles.size() == levels + 1 && titles.descriptions.size() == levels + 1,
               "a title and a description for each fame level, and for 0");
    check.That(std::ranges::none_of(titles.titles, &std::string::empty), "a title may not be empty");

    std::vector<ItemGroupConfigData> groups = check.rows<ItemGroupConfigData>();
    // Sorts the copy that rows() returned, for the check of the first group below. The stable sort
    // keeps groups of equal index in table order, so which one comes first is well defined.
    std::ranges::stable_sort(groups, {}, &ItemGroupConfigData::index);
    check.That(groups.empty() || groups.front().category != "fame", "the first group by index is never given");
    const std::vector<ItemConfigData> items = check.rows<ItemConfigData>();
    // Gifts begin at level 2, so with 5 fame levels the packs must have the indexes 2 to 5, and
    // with 0 or 1 nothing is asked.
    for (int level = 2; level <= static_cast<int>(levels); ++level) {
        const bool rewarded = std::ranges::any_of(groups, [&](const ItemGroupConfigData& group) {
            return group.category == "fame" && group.index == level && IsFameGift(group, items);
        });
        check.That(rewarded, fmt::format("fame level {} needs a free pack of category fame with a currency", level));
    }
}

void CheckFans(const FanBonusConfigData& fans, RowCheck& check) {
    for (const char* fan : kFans) {
        const auto said = fans.messages.find(fan);
        const auto named = fans.usernames.find(fan);
        // Each end() test must stay before the access to `second`, which is only valid for a fan
        // that was found.
        check.That(said != fans.messages.end() && !said->second.empty() && named != fans.usernames.end() &&
                       !named->second.empty(),
                   fmt::format("{} needs messages and names", fan));
    }
    for (auto [key, count] : kTipKeys) {
        // A count of 0 gives one pass with number 0, which stands for the bare key. So COMMON
        // needs the tip COMMON, while HARD with 2 needs HARD1 and HARD2, but no HARD.
        for (int number = count == 0 ? 0 : 1; number <= count; ++number) {
            const std::string name = number == 0 ? std::string(key) : fmt::format("{}{}", key, number);
            check.That(fans.globalTips.contains(name), "a tip is missing for " + name);
        }
    }
    for (const runner::PowerupKind& kind : runner::kPowerupKinds) {
        const std::string name = engine::EnumName(kind.type);
        check.That(fans.globalTips.contains(name), "a tip is missing for " + name);
    }
}

}  // namespace

void AddScreenTables(Tables& tables) {
    tables.Add<TitleConfigData>(CheckTitles);
    tables.Add<FanBonusConfigData>(CheckFans);
}

}  // namespace glitzway::content
