/*
 * Builds the rows of the three tabs from the catalogue, refreshes them in place and works out
 * where they stand. The build methods filter a copy of the catalogue, create a row for each entry
 * that passes and attach its tap handler; the update methods walk the rows already built, so they
 * add and remove none. Upgrade rows share one path for both, which derives level, lock and button
 * from what the player owns. The coin doubler is no list row and is filled in separately from the
 * same models.
 */
#include <algorithm>

#include "data/catalog/upgrade_chain.h"
#include "engine/scene/game_object.h"
#include "runner/powerups/powerup_kinds.h"
#include "screens/shop/zefo_shop.h"

namespace glitzway::screens {
namespace {

// The new row is reset to a plain position and scale under the list's panel and switched on, so it
// shows even if its template is kept inactive. Its final place comes later from the layout.
template <class Row>
engine::Ref<Row> CreateRow(const engine::Ref<engine::GameObject>& prefab, ListView& view) {
    engine::Ref<engine::GameObject> object = engine::Instantiate(prefab, {.parent = view.rootPanel});
    object->transform().SetLocalPosition({});
    object->transform().SetLocalScale(engine::Vec3(1));
    object->SetActive(true);
    return object->GetComponent<Row>();
}

}  // namespace

// Fills in the row's fields only; both callers call Populate afterwards to make the row show them.
// The row's group must already be set, since the level is looked up in it.
void ZefoShop::ShowLevel(UpgradeListItem& row, int level) const {
    const data::ItemGroupConfigData& group = row.itemGroupConfigData;
    const auto item = [&](int at) {
        // An id that the catalogue does not know gives an empty item, so the row loses its texts
        // instead of the shop stopping.
        return _itemConfigModel->GetItem(data::UpgradeChain::ItemAt(group, at)).value_or(data::ItemConfigData{});
    };
    row.level = level;
    row.maxLevel = data::UpgradeChain::TopLevel(group);
    row.itemConfigData = item(level);
    // At the top the next is the top itself, whose price still shows.
    row.nextUpgrade = item(data::UpgradeChain::After(group, level));
}

void ZefoShop::SetUpgradeRow(UpgradeListItem& row) {
    const data::ItemGroupConfigData& group = row.itemGroupConfigData;
    const std::optional<int> owned = _itemGroupConfigModel->GetUsedLevel(group);
    // A chain the player does not own yet is shown at level 0, but the missing value still counts
    // below, where it tells "not owned" from "owned at level 0".
    ShowLevel(row, owned.value_or(0));
    row.Populate();

    const data::GenericPropertyData* requirement = data::FindProperty(group.properties, "requirement");
    // A requirement locks a chain only until it is owned. With a top level of 5, a chain owned at
    // 2 shows the buy button, one owned at 5 shows the badge, and one not owned shows the lock if
    // it has a requirement and the button if it has none.
    const bool locked = !owned && requirement;
    const bool atTop = owned && row.level >= row.maxLevel;
    row.lockedPanel()->SetActive(locked);
    if (locked) row.lockedDescription()->SetText(requirement->value);
    row.maxBadge()->SetActive(atTop);
    const engine::Ref<engine::Button> buy = row.buyControl();
    buy->gameObject().SetActive(!locked && !atTop);
    if (locked || atTop) return;
    // Handlers add up and this runs at every refresh, so without the clear a single tap would buy
    // several times.
    buy->onClick.Clear();
    buy->onClick += {this, [this, target = engine::Ref(row)] { OnUpgradePowerupTap(target); }};
    // A refresh in the middle of the tutorial keeps its step on the magnet's button.
    if (_magnetTutorialTap && buy == _btnMagnetUpgrade) buy->onClick += _magnetTutorialTap;
}

void ZefoShop::BuildUpgradeList() {
    std::vector<data::ItemGroupConfigData> groups = _itemGroupConfigModel->GetAllConfigs();
    std::erase_if(groups, [](const data::ItemGroupConfigData& group) {
        return group.category == data::ItemGroupConfigModel::kFameCategory;
    });
    for (const data::ItemGroupConfigData& group : groups) {
        // A group without a category is passed over quietly, while an unknown category or an empty
        // chain is logged as a catalogue error.
        if (group.category.empty()) continue;
        // The power-ups' table says which categories are upgrade chains.
        const runner::PowerupKind* kind = runner::KindOfCategory(group.category);
        if (!kind || group.items.empty()) {
            engine::LogError("ZefoShop - the upgrade group {} has the category '{}' or no items", group.id,
                             group.category);
            continue;
        }
        engine::Ref<UpgradeListItem> row = CreateRow<UpgradeListItem>(_upgradeListItemTemplate, _upgradeListView);
        row->itemGroupConfigData = group;
        SetUpgradeRow(*row);
        _upgradeListView.items.push_back(row);
        // The tutorial needs the magnet's row later, and this is where it is found. Should several
        // groups be of this kind, the last one is kept.
        if (kind->type == runner::PowerupType::MAGNET) _magnetButton = row;
    }
    _upgradeListView.ScrollTo(_upgradeListView.topBorder);
}

void ZefoShop::UpdateUpgradeListView() {
    for (const engine::Ref<ListItem>& item : _upgradeListView.items) {
        auto row = engine::Ref(dynamic_cast<UpgradeListItem*>(item.get()));
        if (!runner::KindOfCategory(row->itemConfigData.category)) {
            engine::LogError("ZefoShop - {} has no upgrade category", row->itemConfigData.id);
            continue;
        }
        // After a sync the catalogue may say something new.
        if (auto group = _itemGroupConfigModel->GetGroup(row->itemGroupConfigData.id)) {
            // A group that the catalogue no longer holds leaves the row with the copy it had.
            row->itemGroupConfigData = std::move(*group);
        }
        SetUpgradeRow(*row);
    }
}

void ZefoShop::BuildStoreList() {
    std::vector<data::ItemConfigData> items = _itemConfigModel->GetAllConfigs();
    std::erase_if(items, [](const data::ItemConfigData& item) { return item.category != "STORE"; });
    for (const data::ItemConfigData& item : items) {
        std::optional<data::ItemGroupConfigData> group;
        std::vector<data::ItemConfigData> contents;
        // A pack's key names a group, whose items are what the row shows as contents. Without that
        // group there is nothing to show or buy, so the pack gets no row.
        if (item.itemType == data::ItemType::PackCost) {
            group = _itemGroupConfigModel->GetGroup(item.itemTypeKey);
            if (!group) {
                engine::LogError("ZefoShop - the bundle {} names no group {}", item.id, item.itemTypeKey);
                continue;
            }
            for (const std::string& id : group->items) {
                std::optional<data::ItemConfigData> content = _itemConfigModel->GetItem(id);
                // Contents go one level deep: packs inside a pack and ids without an item are left
                // out of the row, but the purchase still names the whole group.
                if (content && content->itemType != data::ItemType::PackCost) contents.push_back(*content);
            }
        }
        engine::Ref<StoreListItem> row = CreateRow<StoreListItem>(_storeListItemTemplate, _storeListView);
        row->itemConfigData = item;
        if (group) row->itemGroupConfigData = *group;
        row->groupItems = std::move(contents);
        row->localizedPrice = GetLocalizedPrice(item.id);
        row->Populate();
        row->gameObject().SetName("StoreListItem (" + item.name + ")");
        _storeListView.items.push_back(row);
        // A bundle is bought by its group and a single item by its own id. The handlers hold
        // copies because the loop's variables are gone by the time of a tap.
        if (const engine::Ref<engine::Button> buy = row->buyControl()) {
            if (group) {
                buy->onClick += {this, [this, bundle = *group] { BuyGroupItem(bundle); }};
            } else {
                buy->onClick += {this, [this, item] { BuyItem(item); }};
            }
        }
    }
    _storeListView.ScrollTo(_storeListView.topBorder);
}

// Prices are asked of billing again here, so a price that was not available when the row was built
// can appear at a refresh.
void ZefoShop::UpdateStoreListView() {
    for (const engine::Ref<ListItem>& item : _storeListView.items) {
        auto row = engine::Ref(dynamic_cast<StoreListItem*>(item.get()));
        if (auto fresh = _itemConfigModel->GetItem(row->itemConfigData.id)) row->itemConfigData = std::move(*fresh);
        row->localizedPrice = GetLocalizedPrice(row->itemConfigData.id);
        row->Populate();
    }
}

void ZefoShop::BuildFreeList() {
    std::vector<data::ItemConfigData> items = _itemConfigModel->GetAllConfigs();
    std::erase_if(items, [](const data::ItemConfigData& item) { return item.category != "FREE"; });
    for (const data::ItemConfigData& item : items) {
        const data::GenericPropertyData* type = data::FindProperty(item.properties, "type");
        // The catalogue's text is compared with the enum's own name, so renaming the enum value
        // would drop the row. Entries without a type or of another type are passed over.
        if (!type || type->value != engine::EnumName(FreeListItemType::VIDEO) || _freeListItemTemplate.empty()) {
            continue;
        }
        engine::Ref<FreeListItem> row = CreateRow<FreeListItem>(_freeListItemTemplate[0], _freeListView);
        if (_rewardedAds->IsAdReady()) {
            row->Enable();
        } else {
            row->Disable();
        }
        row->itemConfigData = item;
        row->Populate();
        row->gameObject().SetName("StoreListItem (" + item.name + ")");
        _freeListView.items.push_back(row);
        if (_inventoryStateModel->HasItem(item.id)) {
            row->Disable();
        } else {
            row->Enable();
        }
        if (const engine::Ref<engine::Button> watch = row->buyControl()) {
            watch->onClick += {this, &ZefoShop::OnBTNVideoRewardTap};
        }
    }
    _freeListView.ScrollTo(_freeListView.topBorder);
}

// Whether a video is ready can change at any time, so it is asked anew here for video rows and not
// remembered from the build.
void ZefoShop::UpdateFreeListView() {
    for (const engine::Ref<ListItem>& item : _freeListView.items) {
        auto row = engine::Ref(dynamic_cast<FreeListItem*>(item.get()));
        const data::GenericPropertyData* type = data::FindProperty(row->itemConfigData.properties, "type");
        bool ready = false;
        if (type && type->value == engine::EnumName(FreeListItemType::VIDEO)) {
            ready = _rewardedAds->IsAdReady();
        } else {
            row->Populate();
            ready = !_inventoryStateModel->HasItem(row->itemConfigData.id);
        }
        if (ready) {
            row->Enable();
        } else {
            row->Disable();
        }
    }
}

namespace {

// Reorders the caller's vector itself, not just the positions. The sort is stable, so rows of
// equal order keep the sequence in which they were added.
void LayOut(std::vector<engine::Ref<ListItem>>& items, float offset, float itemSpacing) {
    std::stable_sort(items.begin(), items.end(), [](const engine::Ref<ListItem>& a, const engine::Ref<ListItem>& b) {
        return a->order < b->order;
    });
    // Down is negative. With an offset of 350, a spacing of 10 and rows 100 high, the first row
    // stands at -350, the second at -460 and the third at -570.
    for (std::size_t i = 0; i < items.size(); ++i) {
        const float index = static_cast<float>(i);
        ListItem& item = *items[i];
        // Each row stands at its own height times its place, which holds for rows of one height.
        item.transform().SetLocalPosition({0, -(offset + index * itemSpacing + index * item.height()), 0});
    }
}

}  // namespace

void ZefoShop::SortListView(ListView& listView, float offset) const {
    LayOut(listView.items, offset, listView.itemSpacing);
}

void ZefoShop::SortListView(std::vector<engine::Ref<ListItem>>& whichList, float itemSpacing) const {
    LayOut(whichList, 0, itemSpacing);
}

// Can be called again as a refresh. It switches the button to the owned state but never back, and
// fills in name, description and price whether or not the doubler is owned.
void ZefoShop::InitPermaDouble() {
    const std::string id(data::ItemConfigModel::kCoinDoublerId);
    if (_inventoryStateModel->HasItem(id)) {
        _buttonActive->SetActive(true);
        _buttonBuy->SetActive(false);
        _doubleCoinListButton->SetInteractable(false);
        _doubleCoinListButton->SetEnabled(false);
    }
    const std::optional<data::ItemConfigData> doubler = _itemConfigModel->GetItem(id);
    if (!doubler) {
        engine::LogError("ZefoShop - there is no item {}", id);
        return;
    }
    if (const data::GenericPropertyData* description = data::FindProperty(doubler->properties, "description")) {
        _permaDoubleDescription->SetText(description->value);
    }
    _permaDoubleName->SetText(doubler->name);
    _buttonBuyText->SetText(GetLocalizedPrice(id));
    engine::LogInfo("updated price");
}

}  // namespace glitzway::screens
