// The map HUD's marks on the character store and shop buttons.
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
    for (auto item = characters.rbegin(); item != characters.rend(); ++item) {
        if (item->costs.empty() || _inventoryStateModel->GetItem(item->id)) continue;
        const data::GameElementData& cost = item->costs.front();
        const bool coinCost = cost.key == engine::EnumName(data::CurrencyKey::SOFT);
        const bool edgarCost = cost.key == engine::EnumName(data::CurrencyKey::HARD);
        if ((coinCost && coins >= cost.value) || (edgarCost && edgars >= cost.value)) return true;
    }
    return false;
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
