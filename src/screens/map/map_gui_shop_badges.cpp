/*
 * Switches the two red marks by comparing the current balances with the catalogue. Nothing here
 * listens for changes, so the checks have to be called again after the balances or the inventory
 * change.
 */
#include "screens/map/map_gui_shop_badges.h"

#include "screens/characters/character_offer.h"

namespace glitzway::screens {
namespace {

constexpr std::string_view kCharacters = "char";

}  // namespace

void MapGuiShopBadges::Describe(engine::Fields& fields) {
    fields("RedExclamation_Me", _redExclamationMe);
    fields("RedExclamation_Shop", _redExclamationShop);
}

void MapGuiShopBadges::Inject(engine::Injector& inject) {
    inject(_currencyStateModel, _itemConfigModel, _itemGroupConfigModel, _inventoryStateModel);
}

void MapGuiShopBadges::CheckExclamation_Me() {
    engine::SetActive(_redExclamationMe, CheckMeIfYouCanBuyCharacter());
}

// Characters already in the inventory are skipped, and the search stops at the first one that the
// player lacks and can pay for. The offer is given both balances and decides which currency
// counts.
bool MapGuiShopBadges::CheckMeIfYouCanBuyCharacter() const {
    const int coins = _currencyStateModel->GetCurrencyAmount(data::CurrencyKey::SOFT);
    const int edgars = _currencyStateModel->GetCurrencyAmount(data::CurrencyKey::HARD);
    const std::vector<data::ItemConfigData> characters = _itemConfigModel->GetItemsByCategory(kCharacters);
    return std::ranges::any_of(characters, [&](const data::ItemConfigData& item) {
        return !_inventoryStateModel->GetItem(item.id) && CharacterOffer::For(item).AffordableWith(coins, edgars);
    });
}

void MapGuiShopBadges::CheckExclamation_Shop() {
    engine::SetActive(_redExclamationShop, CheckShopIfYouCanBuyUpgrade());
}

// Each group counts only through its next upgrade on sale; a group with none, or with an upgrade
// that lists no cost, cannot light the mark. The first cost is compared with the coins, and an
// exact match is enough: 300 coins cover a cost of 300 but not 301.
bool MapGuiShopBadges::CheckShopIfYouCanBuyUpgrade() const {
    const int coins = _currencyStateModel->GetCurrencyAmount(data::CurrencyKey::SOFT);
    return std::ranges::any_of(_itemGroupConfigModel->GetAllGroups(), [&](const data::ItemGroupConfigData& group) {
        const std::optional<data::ItemConfigData> next = _itemGroupConfigModel->GetUpgradeOnSale(group);
        return next && !next->costs.empty() && coins >= next->costs.front().value;
    });
}

}  // namespace glitzway::screens
