#pragma once

#include <string>
#include <vector>

#include "data/catalog/item_group_config_model.h"
#include "engine/ui/drawing/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "screens/shop/list_item.h"

namespace glitzway::screens {

/// A currency pack, or a bundle of several, sold for real money.
class StoreListItem : public ListItem {
public:
    void Describe(engine::Fields& fields) override;
    void Start() override { Enable(); }
    void Update() override;

    void Populate() override;
    void Disable() override;
    void Enable() override;

    engine::Ref<engine::Button> buyControl() const { return _buttonUnlock; }
    const engine::Ref<engine::Text>& description() const { return _description; }

    /// A bundle's group, and what it holds.
    data::ItemGroupConfigData itemGroupConfigData;
    std::vector<data::ItemConfigData> groupItems;
    std::string localizedPrice;
    /// A pack's quantity, as text.
    std::string amount;

private:
    void ShowEnabled();

    engine::Ref<engine::Image> _background, _icon, _buttonEnabled, _buttonDisabled;
    engine::Ref<engine::Text> _description, _price, _priceDisabled;
    engine::Ref<engine::GameObject> _popularFlag;
    engine::Ref<engine::Button> _buttonUnlock;
};

/// "Get 100 coins, 5 Edgars and 300 coins!"
std::string BundleDescription(const std::vector<data::ItemConfigData>& contents);

}  // namespace glitzway::screens
