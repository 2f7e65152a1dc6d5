/*
 * Fills one row of the store list from the public fields its owner has set, and switches the row
 * between its enabled and disabled look. The fields have to be in place before Populate runs,
 * since it copies them into the labels and pictures and does not watch them afterwards. A row of
 * type PackCost takes its text from groupItems, and other rows from itemConfigData.
 */
#include "screens/shop/store_list_item.h"

#include "data/economy/currency_key.h"
#include "engine/input/input.h"
#include "screens/shop/format_utility.h"
#include "screens/shop/look_mapper.h"

namespace glitzway::screens {
namespace {

void ShowPicture(engine::Image& image, LookMapper::ImageType type) {
    // Without a mapper, or without a sprite for the type, the image keeps the picture it has.
    if (!LookMapper::instance) return;
    if (auto sprite = LookMapper::instance->GetImage(type)) image.SetSprite(sprite);
}

/// Whether a row's currency key names coins; every other key is Edgars.
bool IsCoins(std::string_view currencyKey) {
    return currencyKey == engine::EnumName(data::CurrencyKey::SOFT);
}

}  // namespace

std::string BundleDescription(const std::vector<data::ItemConfigData>& contents) {
    std::string text = "Get ";
    for (std::size_t i = 0; i < contents.size(); ++i) {
        // Only the last of several entries is joined with "and". With three entries, i = 1 adds a
        // comma and i = 2 adds "and"; a single entry gets neither.
        if (i > 0) text += i + 1 == contents.size() ? " and " : ", ";
        text += fmt::format("{} {}", FormatUtility::GetCommaFormatedPrice(contents[i].quantity),
                            IsCoins(contents[i].itemTypeKey) ? "coins" : "Edgars");
    }
    return text + "!";
}

void StoreListItem::Describe(engine::Fields& fields) {
    fields("background", _background);
    fields("icon", _icon);
    fields("description", _description);
    fields("price", _price);
    fields("priceDisabled", _priceDisabled);
    fields("popularFlag", _popularFlag);
    fields("buttonEnabled", _buttonEnabled);
    fields("buttonDisabled", _buttonDisabled);
    fields("buttonUnlock", _buttonUnlock);
}

void StoreListItem::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::I)) Enable();
    if (engine::Input::GetKeyDown(engine::KeyCode::O)) Disable();
}

void StoreListItem::Populate() {
    const data::Properties& properties = itemConfigData.properties;
    if (const auto* orderProperty = data::FindProperty(properties, "order")) order = IntOrZero(orderProperty->value);
    if (const auto* icon = data::FindProperty(properties, "icon"); icon && LookMapper::instance) {
        if (auto sprite = LookMapper::instance->GetImage(icon->value)) _icon->SetSprite(sprite);
    }
    // The presence of the property is what counts; its value is not read.
    const bool popular = data::FindProperty(properties, "popular") != nullptr;
    if (itemConfigData.itemType == data::ItemType::PackCost) {
        _description->SetText(BundleDescription(groupItems));
        ShowPicture(*_background, LookMapper::ImageType::YellowBackground);
    } else {
        // The plain digits stay in amount, while the description gets the formatted number. A
        // bundle never reaches this branch, so its amount is left alone.
        amount = std::to_string(itemConfigData.quantity);
        const std::string grouped = FormatUtility::GetCommaFormatedPrice(itemConfigData.quantity);
        const bool coins = IsCoins(itemConfigData.itemTypeKey);
        _description->SetText(coins ? "Buy " + grouped + " coins!" : grouped + " Edgars!");
        ShowPicture(*_background,
                    coins ? LookMapper::ImageType::PurpleBackground : LookMapper::ImageType::YellowBackground);
    }
    _popularFlag->SetActive(popular);
    // Both looks carry the same price, so switching between them later needs no text change.
    _price->SetText(localizedPrice);
    _priceDisabled->SetText(localizedPrice);
}

// The base class changes the state first, because ShowEnabled reads it back through isEnabled().
void StoreListItem::Disable() {
    ListItem::Disable();
    ShowEnabled();
}

void StoreListItem::Enable() {
    ListItem::Enable();
    ShowEnabled();
}

void StoreListItem::ShowEnabled() {
    _buttonEnabled->gameObject().SetActive(isEnabled());
    _buttonDisabled->gameObject().SetActive(!isEnabled());
}

}  // namespace glitzway::screens
