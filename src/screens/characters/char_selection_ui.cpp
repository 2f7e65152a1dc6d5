/*
 * Puts values that the caller has worked out on the store's name plate and buttons. Awake indexes
 * the icon sprites by name, and PopulateCollectablePrice looks them up there, so Awake has to run
 * first. PopulateCollectablePrice and PopulateIAPPrice switch their own button on, whereas
 * PopulateNormalPrice leaves `btnUnlock` itself to the caller.
 */
#include "screens/characters/char_selection_ui.h"

#include <algorithm>
#include <cctype>

#include "engine/base/log.h"
#include "screens/shop/format_utility.h"

namespace glitzway::screens {

namespace {

constexpr std::string_view kMysteryName = "???";

}  // namespace

void CharSelectionUI::Describe(engine::Fields& fields) {
    fields("characterNameLabel", characterNameLabel);
    fields("btnSelected", btnSelected);
    fields("btnSelect", btnSelect);
    fields("btnUnlock", btnUnlock);
    fields("btnUnlockGoldText", btnUnlockGoldText);
    fields("btnUnlockGoldIcon", btnUnlockGoldIcon);
    fields("btnUnlockEdgarText", btnUnlockEdgarText);
    fields("btnUnlockEdgarIcon", btnUnlockEdgarIcon);
    fields("btnCollectableUnlock", btnCollectableUnlock);
    fields("collectableIcon", collectableIcon);
    fields("collectableAmount", collectableAmount);
    fields("collectableCaption", collectableCaption);
    fields("collectableBar", collectableBar);
    fields("btnIAP", btnIAP);
    fields("btnIAPtext", btnIAPtext);
    fields("btnShare", btnShare);
    fields("templateCollectableIcons", _templateCollectableIcons);
}

void CharSelectionUI::Awake() {
    for (const auto& sprite : _templateCollectableIcons) {
        if (!sprite) continue;
        // A sprite named "icons/reel" is found by that name and by "reel". The full name
        // overwrites an entry and the short one only fills a gap, so an exact name wins over
        // another sprite's last part. Without a slash, npos + 1 wraps to 0, and the short name is
        // the whole name again.
        const std::string& name = sprite->name();
        _collectableIcons[name] = sprite;
        _collectableIcons.try_emplace(name.substr(name.find_last_of('/') + 1), sprite);
    }
}

void CharSelectionUI::PopulateCharName(const CharacterData& charData) {
    characterNameLabel->SetText(charData.mystery ? kMysteryName : std::string_view(charData.gameName));
}

void CharSelectionUI::PopulateNormalPrice(int price, data::CurrencyKey currency) {
    const bool premium = currency == data::CurrencyKey::HARD;
    // Both pairs are set each time, one on and one off, so the currency of the character shown
    // before does not linger.
    engine::SetActive(btnUnlockGoldIcon, !premium);
    engine::SetActive(btnUnlockEdgarIcon, premium);
    btnUnlockGoldText->gameObject().SetActive(!premium);
    btnUnlockEdgarText->gameObject().SetActive(premium);
    (premium ? btnUnlockEdgarText : btnUnlockGoldText)->SetText(FormatUtility::GetCommaFormatedPrice(price));
}

void CharSelectionUI::PopulateCollectablePrice(int curAmount, int maxAmount, const std::string& iconName) {
    engine::SetActive(btnCollectableUnlock, true);
    collectableAmount->SetText(fmt::format("{}/{}", curAmount, maxAmount));
    auto icon = _collectableIcons.find(iconName);
    if (icon == _collectableIcons.end()) engine::LogWarning("no collectible icon named \"{}\"", iconName);
    collectableIcon->SetSprite(icon == _collectableIcons.end() ? nullptr : icon->second);
    collectableIcon->SetEnabled(icon != _collectableIcons.end());
    // 3 of 12 gives 0.25 and 15 of 12 stops at 1, though the text still reads "15/12". A maximum
    // of 0 or less counts as full, which also avoids the division, and a negative count is raised
    // to 0 below.
    const float share =
        maxAmount > 0 ? std::min(static_cast<float>(curAmount) / static_cast<float>(maxAmount), 1.f) : 1;
    collectableBar->SetLocalScale({std::max(share, 0.f), 1, 1});
}

void CharSelectionUI::PopulateCollectableName(std::string_view collectibleName) {
    // A collectible's name is written as a title, "Film reels", and reads inside the sentence as a common noun.
    std::string name(collectibleName);
    // The second letter has to be lower case, so "Film reels" becomes "film reels" but "VIP
    // passes" stays. The casts matter because these functions are undefined for negative char
    // values.
    if (name.size() > 1 && std::isupper(static_cast<unsigned char>(name[0])) &&
        std::islower(static_cast<unsigned char>(name[1])))
        name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
    if (collectableCaption) collectableCaption->SetText(fmt::format("Collect {}", name));
}

void CharSelectionUI::PopulateIAPPrice(std::string_view price) {
    engine::SetActive(btnIAP, true);
    btnIAPtext->SetText(price);
}

void CharSelectionUI::HideAllButtons() {
    for (const auto* button : {&btnSelect, &btnSelected, &btnUnlock, &btnIAP, &btnShare, &btnCollectableUnlock})
        engine::SetActive(*button, false);
}

}  // namespace glitzway::screens
