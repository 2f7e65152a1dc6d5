#include "screens/shop/free_list_item.h"

#include "screens/shop/look_mapper.h"

namespace glitzway::screens {

void FreeListItem::Describe(engine::Fields& fields) {
    fields("description", _description);
    fields("goldText", _goldText);
    fields("icon", _icon);
    fields("buttonEnabled", _buttonEnabled);
    fields("buttonDisabled", _buttonDisabled);
}

void FreeListItem::Populate() {
    for (const data::GenericPropertyData& property : itemConfigData.properties) {
        if (property.id == "order") {
            order = IntOrZero(property.value);
        } else if (property.id == "icon" && LookMapper::instance) {
            if (auto sprite = LookMapper::instance->GetImage(property.value)) _icon->SetSprite(sprite);
        } else if (property.id == "amount") {
            amount = property.value;
            _goldText->SetText(amount);
        } else if (property.id == "type" && property.value == "OTHER") {
            _description->SetText("Follow us and get " + amount + " coins!");
        }
    }
}

void FreeListItem::Disable() {
    ListItem::Disable();
    ShowEnabled();
}

void FreeListItem::Enable() {
    ListItem::Enable();
    ShowEnabled();
}

void FreeListItem::ShowEnabled() {
    _buttonEnabled->gameObject().SetActive(isEnabled());
    _buttonDisabled->gameObject().SetActive(!isEnabled());
}

}  // namespace glitzway::screens
