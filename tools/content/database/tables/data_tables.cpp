/*
 * Pairs the tables of general data, such as items, groups, events and parameters, with the
 * conditions that their rows must meet. AddDataTables hands the check functions to Tables, which
 * keeps them to be called with one row and a RowCheck at a time. A failed condition is reported
 * through RowCheck and does not leave the function, so the code after it must still work on a
 * wrong row. Checks that look at other tables ask RowCheck for them, which needs every table to be
 * read before the first check runs.
 */
#include <set>

#include "content/database/tables/all_tables.h"
#include "data/bindings/kesh_config_model.h"
#include "data/catalog/category_config_model.h"
#include "data/catalog/collectible_config_model.h"
#include "data/catalog/item_config_model.h"
#include "data/catalog/item_group_config_model.h"
#include "data/catalog/upgrade_chain.h"
#include "data/economy/currency_state_data.h"
#include "data/events/event_config_data.h"
#include "data/parameters/general_parameter_config_model.h"
#include "data/parameters/text_config_model.h"
#include "data/progress/achievements_config_model.h"
#include "data/progress/rank_config_model.h"
#include "engine/base/text.h"
#include "runner/powerups/powerup_kinds.h"
#include "screens/reveals/currency_prizes.h"

namespace glitzway::content {
namespace {

using namespace data;

/// The optional lists that most records of the catalogue have.
template <class Record>
void CheckExtras(const Record& record, RowCheck& check) {
    // A record type without this member simply gets no such check, whereas `properties` below is
    // required of every type that is passed here.
    if constexpr (requires { record.restrictions; }) check.Elements(record.restrictions);
    if constexpr (requires { record.assets; }) check.Assets(record.assets);
    check.Properties(record.properties);
}

void CheckParameter(const GeneralParameterConfigData& parameter, RowCheck& check) {
    // The names are bound by position, so a change in the order of the record's fields changes
    // what each name holds here.
    const auto& [id, type, value, description] = parameter;
    // A string takes any value, and a type outside the four fits nothing and is reported. For a
    // bool, has_value() asks whether the text could be parsed, so a value that parses to false
    // still passes.
    const bool fits = type == "string" || (type == "int" && engine::ParseInt(value)) ||
                      (type == "float" && engine::ParseFloat(value)) ||
                      (type == "bool" && engine::ParseBool(value).has_value());
    check.That(fits, fmt::format("'{}' is no value of type '{}' (string, int, float or bool)", value, type));
}

void CheckBindings(const KESHConfigData& row, RowCheck& check) {
    for (const BindingData& binding : row.bindings) {
        // Otherwise game views could not inject the service, and no Null provider would be bound either.
        const std::set<std::string> options(binding.Options.begin(), binding.Options.end());
        // Both options are needed; their order, repeats and further options do not matter.
        check.That(options.contains("ToSingleton") && options.contains("CrossContext"),
                   fmt::format("'{}' needs the options ToSingleton and CrossContext", binding.Bind));
    }
}

void CheckPrice(const GameElements& price, RowCheck& check) {
    // Holds the currencies seen so far: inserting a key again returns false, so a price of 100
    // SOFT and 50 SOFT is reported at the second cost.
    std::set<std::string> currencies;
    for (const GameElementData& cost : price) {
        // Zero is allowed, because the free packs that fame levels give are priced at 0.
        check.That(cost.type == GameElementType::Currency && cost.value >= 0, "a cost must be an amount of a currency");
        // Each cost is checked against the balance on its own, so a second one would be given away.
        check.That(currencies.insert(cost.key).second, fmt::format("the price names '{}' twice", cost.key));
    }
}

void CheckItem(const ItemConfigData& item, RowCheck& check) {
    // An item without an iapConfigId passes, since an empty id refers to nothing.
    check.Id(IAPConfigData::GetTableName(), item.iapConfigId);
    check.That(item.itemType != ItemType::Currency || !item.itemTypeKey.empty(),
               "a currency item needs an itemTypeKey");
    // The two prices are checked apart, so the same currency may appear once in each.
    CheckPrice(item.costs, check);
    CheckPrice(item.alternativeCosts, check);
    CheckExtras(item, check);
}

/// A chain that the shop sells is a power-up's, as its table has it: its category, its name and its picture.
void CheckPowerupChain(const ItemGroupConfigData& group, RowCheck& check) {
    // Chains without a category and those of the fame category belong to no power-up, so nothing
    // below applies to them.
    if (group.category.empty() || group.category == ItemGroupConfigModel::kFameCategory) return;
    const runner::PowerupKind* kind = runner::KindOfCategory(group.category);
    if (!kind) {
        // The condition is already known to be false here. The return after it is needed, because
        // everything below reads `kind`.
        check.That(false, fmt::format("the upgrade chain's category {} is no power-up's", group.category));
        return;
    }
    const std::string type = engine::EnumName(kind->type);
    check.That(group.name == kind->name, fmt::format("the {}'s chain is named \"{}\"", type, kind->name));
    // The result is null when the chain has no "icon" property, so the next check tests the
    // pointer before it compares the value; a missing icon and a wrong one give the same message.
    const GenericPropertyData* icon = FindProperty(group.properties, "icon");
    check.That(icon && icon->value == kind->look, fmt::format("the {}'s chain has the icon {}", type, kind->look));
    // The reveal of its unlock shows the chain's own object.
    const std::string reveal = fmt::format("UnlockPrefabs/{}", screens::PrizePrefab(group.id));
    check.That(check.HasTemplate(reveal), fmt::format("the {}'s chain has no reveal template {}", type, reveal));
}

void CheckGroup(const ItemGroupConfigData& group, RowCheck& check) {
    check.Ids(ItemConfigData::GetTableName(), group.items);
    CheckExtras(group, check);

    // As a set, the items show repeats by their count: levels a, b, b make 2 members against 3
    // items.
    const std::set<std::string> members(group.items.begin(), group.items.end());
    if (group.type == ItemGroupConfigType::Upgrades) {
        check.That(members.size() == group.items.size(), "an upgrade chain names a level twice");
        // The number of items is limited at both ends: an empty chain has no first level, and one
        // longer than kHighestTopLevel + 1 has more levels than the shop has stars for.
        check.That(UpgradeChain::IsServed(group),
                   fmt::format("an upgrade chain needs 1 to {} items: a first level and a star in the shop for each "
                               "level above it",
                               UpgradeChain::kHighestTopLevel + 1));
        CheckPowerupChain(group, check);
    } else if (group.items.size() > 1) {
        // Counts rows of the item table rather than entries of the group, so a price item that the
        // group lists twice counts once, and an id without a row does not count. Groups of other
        // types with one item or none need no price and skip this.
        const auto prices = std::ranges::count_if(check.rows<ItemConfigData>(), [&](const ItemConfigData& item) {
            return item.itemType == ItemType::PackCost && members.contains(item.id);
        });
        check.That(prices == 1, "a pack needs one PackCost item");
    }
}

void CheckAchievement(const AchievementsConfigData& achievement, RowCheck& check) {
    const std::string& store = achievement.store;
    check.That(store == "google" || store == "ios" || store == "all", "the store must be google, ios or all");
}

void CheckEvent(const EventConfigData& event, RowCheck& check) {
    // The comparison is strict, so an event that ends at the moment it starts is reported too.
    check.That(event.startTime < event.endTime, "the event must start before it ends");
    check.Ids("level_config", event.levels);
    check.Ids(ItemConfigData::GetTableName(), event.affinityItems);
    // Elements takes a list, so each prize is wrapped in a list of one.
    for (const EventPrizeData& prize : event.rankPrizes) check.Elements({prize.prize});
    for (const EventPrizeData& prize : event.progressionPrizes) check.Elements({prize.prize});
    CheckExtras(event, check);
}

}  // namespace

void AddDataTables(Tables& tables) {
    // The currency state is registered as a state, not as a table: its row is what a new player
    // starts with, and it gets no check.
    tables.AddState<CurrencyStateData>();
    tables.Add<GeneralParameterConfigData>(CheckParameter);
    tables.Add<KESHConfigData>(CheckBindings);
    // Without a check function, a row of this table only has to be readable as its record.
    tables.Add<TextConfigData>();
    tables.Add<IAPConfigData>();
    tables.Add<ItemConfigData>(CheckItem);
    tables.Add<ItemGroupConfigData>(CheckGroup);
    tables.Add<CategoryConfigData>(CheckExtras<CategoryConfigData>);
    tables.Add<CollectibleConfigData>(CheckExtras<CollectibleConfigData>);
    tables.Add<AchievementsConfigData>(CheckAchievement);
    tables.Add<RankConfigData>(CheckExtras<RankConfigData>);
    tables.Add<EventConfigData>(CheckEvent);
}

}  // namespace glitzway::content
