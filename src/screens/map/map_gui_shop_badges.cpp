// The map HUD's marks on the character store and shop buttons.
#include "screens/characters/character_offer.h"
#include "screens/map/map_gui_control.h"

namespace glitzway::screens {
namespace {

constexpr std::string_view kCharacters = "char";

}  // namespace

void MapGuiControl::CheckExclamation_Me() {
    engine::SetActive(_redExclamationMe, CheckMeIfYouCanBuyCharacter());
}

bool MapGuiControl::CheckMeIfYouCanBuyCharacter() const {
    const int coins = _currencyStateModel->GetCurrencyAmount(data::CurrencyKey::SOFT);
    const int edgars = _currencyStateModel->GetCurrencyAmount(data::CurrencyKey::HARD);
    const std::vector<data::ItemConfigData> characters = _itemConfigModel->GetItemsByCategory(kCharacters);
    return std::ranges::any_of(characters, [&](const data::ItemConfigData& item) {
        return !_inventoryStateModel->GetItem(item.id) && CharacterOffer::For(item).AffordableWith(coins, edgars);
    });
}

void MapGuiControl::CheckExclamation_Shop() {
    engine::SetActive(_redExclamationShop, CheckShopIfYouCanBuyUpgrade());
}

bool MapGuiControl::CheckShopIfYouCanBuyUpgrade() const {
    const int coins = _currencyStateModel->GetCurrencyAmount(data::CurrencyKey::SOFT);
    return std::ranges::any_of(_itemGroupConfigModel->GetAllGroups(), [&](const data::ItemGroupConfigData& group) {
        const std::optional<data::ItemConfigData> next = _itemGroupConfigModel->GetUpgradeOnSale(group);
        return next && !next->costs.empty() && coins >= next->costs.front().value;
    });
}

}  // namespace glitzway::screens
