/*
 * Collects the prizes of one mystery box and shows them in three groups of rows, by rarity. Start
 * indexes the sprites by name before it calls Populate, because Fill looks the icons up there.
 * Populate gathers prizes from the reward configurations, File sorts them into groups and Fill
 * writes each group to its rows. A static flag tells other code that a list is open, and _open
 * records whether this list still has to clear it.
 */
#include "screens/shop/prize_list.h"

#include "engine/base/statics.h"
#include "screens/shop/format_utility.h"

namespace glitzway::screens {
namespace {

// Shared by all lists, so that prizeListActive() can answer without an instance.
struct Statics {
    bool prizeListActive = false;
};

// The result points into the given assets and is valid only as long as they are; null when no id
// matches.
const data::AssetData* FindAsset(const data::Assets& assets, std::string_view id) {
    for (const data::AssetData& asset : assets) {
        if (asset.id == id) return &asset;
    }
    return nullptr;
}

}  // namespace

// Lives for one Populate call. The order in which prizes are filed is the order of the rows that
// show them.
struct PrizeList::Groups {
    std::vector<Prize> common, special, rare;
};

bool PrizeList::prizeListActive() {
    return engine::Static<Statics>().prizeListActive;
}

void PrizeListItem::Describe(engine::Fields& fields) {
    fields("root", root);
    fields("icon", icon);
    fields("text", text);
}

void PrizeListItem::Set(const std::shared_ptr<engine::Sprite>& sprite, const std::string& line) const {
    // Without a sprite the row keeps its present icon, but the text is still replaced, even by an
    // empty line.
    if (sprite && icon) icon->SetSprite(sprite);
    if (text) text->SetText(line);
}

void PrizeList::Describe(engine::Fields& fields) {
    fields("mysteryBoxId", mysteryBoxId);
    fields("jackpotAmount", _jackpotAmount);
    fields("jackpotDesc", _jackpotDesc);
    fields("commonItems", _commonItems);
    fields("specialItems", _specialItems);
    fields("rareItems", _rareItems);
    fields("spritesTemplate", _spritesTemplate);
    fields.Handler("ClosePrizeListView", this, &PrizeList::ClosePrizeListView);
}

void PrizeList::Inject(engine::Injector& inject) {
    GameView::Inject(inject);
    inject(_backButtonManager, _rewardItemConfigModel, _itemConfigModel, _collectibleConfigModel);
}

void PrizeList::Start() {
    GameView::Start();
    for (const std::shared_ptr<engine::Sprite>& sprite : _spritesTemplate) {
        // Of two sprites with the same name, emplace keeps the first.
        if (sprite) _iconsResources.emplace(sprite->name(), sprite);
    }
    _backButtonManager->AddBackButtonHandler({this, &PrizeList::OnButtonBackTapAndroid});
    Populate(mysteryBoxId);
    _open = true;
    engine::Static<Statics>().prizeListActive = true;
}

void PrizeList::OnDestroy() {
    _backButtonManager->RemoveBackButtonHandler({this, &PrizeList::OnButtonBackTapAndroid});
    // A list that was closed has cleared the flag already. Clearing it again here could hide that
    // another list has opened since.
    if (_open) engine::Static<Statics>().prizeListActive = false;
    GameView::OnDestroy();
}

void PrizeList::Populate(const std::string& whichMysteryBox) {
    mysteryBoxId = whichMysteryBox;
    Groups groups;
    std::vector<std::string> collectibles;
    for (const monetization::RewardItemConfigData& reward : _rewardItemConfigModel->GetAllConfigs()) {
        if (reward.rewardConfigId != mysteryBoxId || reward.rewards.empty()) continue;
        // Only the first element of a reward decides how it is listed; further elements are not
        // read.
        const data::GameElementData& first = reward.rewards.front();
        if (first.type == data::GameElementType::Item) {
            const std::optional<data::ItemConfigData> item = _itemConfigModel->GetItem(first.key);
            if (!item) continue;
            // Independent of "InPrizeList" below: an item may fill the headline, a row, both or
            // neither. A quantity of 100000 reads "100,000 COINS!", and a later jackpot item
            // replaces an earlier one's texts.
            if (data::FindProperty(item->properties, "Jackpot")) {
                _jackpotAmount->SetText(FormatUtility::GetCommaFormatedPrice(item->quantity) + " COINS!");
                const data::GenericPropertyData* description = data::FindProperty(item->properties, "Desc");
                _jackpotDesc->SetText(description ? description->value : "");
            }
            if (data::FindProperty(item->properties, "InPrizeList")) {
                const data::GenericPropertyData* rarity = data::FindProperty(item->properties, "Rarity");
                const data::AssetData* icon = FindAsset(item->assets, "Icon");
                const data::GenericPropertyData* description = data::FindProperty(item->properties, "Desc");
                if (!rarity || !icon) {
                    engine::LogWarning("PrizeList - {} has no Rarity or no Icon", item->id);
                    // Skips the row only; a jackpot headline written above stays.
                    continue;
                }
                File(groups, rarity->value, {*icon, description ? std::optional(*description) : std::nullopt},
                     item->id);
            }
        } else if (first.type == data::GameElementType::State) {
            // Several rewards may name the same collectible, which is to take one row only. The
            // vector keeps the order of first appearance.
            if (std::find(collectibles.begin(), collectibles.end(), first.key) == collectibles.end()) {
                collectibles.push_back(first.key);
            }
        }
    }
    // Runs after all items have been filed, so collectibles follow the items within a group and
    // are the first to be left out when it is full.
    for (const std::string& id : collectibles) {
        const std::optional<data::CollectibleConfigData> collectible = _collectibleConfigModel->GetConfig(id);
        // Both lookups point into the local optional, so they hold only until the end of this
        // iteration.
        const data::GenericPropertyData* rarity =
            collectible ? data::FindProperty(collectible->properties, "Rarity") : nullptr;
        const data::AssetData* icon = collectible ? FindAsset(collectible->assets, "Icon") : nullptr;
        if (!rarity || !icon) {
            engine::LogWarning("PrizeList - the collectible {} has no Rarity or no Icon", id);
            continue;
        }
        const data::GenericPropertyData* description = data::FindProperty(collectible->properties, "Desc");
        File(groups, rarity->value, {*icon, description ? std::optional(*description) : std::nullopt}, id);
    }
    Fill(_commonItems, groups.common);
    Fill(_specialItems, groups.special);
    Fill(_rareItems, groups.rare);
}

void PrizeList::File(Groups& groups, const std::string& rarity, Prize prize, std::string_view source) const {
    const auto add = [&](std::vector<Prize>& list, std::size_t cap) {
        // A prize beyond the cap is dropped without a warning. Moving from the captured prize is
        // sound because at most one of the branches below calls this.
        if (list.size() < cap) list.push_back(std::move(prize));
    };
    if (rarity == "Common") {
        add(groups.common, kCommon);
    } else if (rarity == "Special") {
        add(groups.special, kSpecial);
    } else if (rarity == "Rare") {
        add(groups.rare, kRare);
    } else {
        engine::LogWarning("PrizeList - {} has the rarity '{}'", source, rarity);
    }
}

void PrizeList::Fill(const std::vector<PrizeListItem>& rows, const std::vector<Prize>& prizes) const {
    // The rows set the limit: with five rows and three prizes the last two rows are hidden, and
    // prizes beyond the last row are not shown.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i >= prizes.size()) {
            engine::SetActive(rows[i].root, false);
            continue;
        }
        const Prize& prize = prizes[i];
        const auto icon = _iconsResources.find(prize.assetData.value);
        // An unknown icon costs the prize its picture but not its row, which still gets the
        // description.
        if (icon == _iconsResources.end()) engine::LogWarning("PrizeList - there is no icon {}", prize.assetData.value);
        rows[i].Set(icon == _iconsResources.end() ? nullptr : icon->second,
                    prize.propertyData ? prize.propertyData->value : "");
    }
}

void PrizeList::ClosePrizeListView() {
    engine::Destroy(engine::Ref(gameObject()));
    _backButtonManager->RemoveBackButtonHandler({this, &PrizeList::OnButtonBackTapAndroid});
    _open = false;
    engine::Static<Statics>().prizeListActive = false;
}

bool PrizeList::OnButtonBackTapAndroid() {
    ClosePrizeListView();
    return true;
}

}  // namespace glitzway::screens
