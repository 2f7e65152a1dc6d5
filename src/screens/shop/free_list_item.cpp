/*
 * Fills a shop row from its item's properties and shows one of two buttons, depending on whether
 * the row is enabled. Populate writes only what it finds a property for, so anything else on the
 * row stays as it was.
 */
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
    const data::Properties& properties = itemConfigData.properties;
    if (const auto* orderProperty = data::FindProperty(properties, "order")) order = IntOrZero(orderProperty->value);
    if (const auto* icon = data::FindProperty(properties, "icon"); icon && LookMapper::instance) {
        if (auto sprite = LookMapper::instance->GetImage(icon->value)) _icon->SetSprite(sprite);
    }
    // Has to come before the type is looked at, because the sentence for "OTHER" is built from the
    // stored amount.
    if (const auto* amountProperty = data::FindProperty(properties, "amount")) {
        amount = amountProperty->value;
        _goldText->SetText(amount);
    }
    if (const auto* type = data::FindProperty(properties, "type"); type && type->value == "OTHER") {
        _description->SetText("Follow us and get " + amount + " coins!");
    }
}

void FreeListItem::Disable() {
    // The base class changes the flag first, since ShowEnabled reads it to choose the button.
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
