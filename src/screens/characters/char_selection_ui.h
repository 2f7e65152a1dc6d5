#pragma once

#include <map>
#include <memory>
#include <vector>

#include "data/economy/currency_key.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/drawing/image.h"
#include "engine/ui/text/text.h"
#include "screens/characters/character_data.h"

namespace glitzway::screens {

/// The store's name plate and its one action button, in whichever form the current character needs.
class CharSelectionUI : public engine::Behaviour {
public:
    void Describe(engine::Fields& fields) override;
    void Awake() override;

    /// "???" while the character is a mystery.
    void PopulateCharName(const CharacterData& charData);
    /// The Edgar icon for HARD, the coin for anything else.
    void PopulateNormalPrice(int price, data::CurrencyKey currency);
    /// An icon that no sprite is named after leaves the icon empty.
    void PopulateCollectablePrice(int curAmount, int maxAmount, const std::string& iconName);
    /// The caption over the count says what is collected: "Collect film reels".
    void PopulateCollectableName(std::string_view collectibleName);
    void PopulateIAPPrice(std::string_view price);
    void HideAllButtons();

    engine::Ref<engine::Text> characterNameLabel;
    engine::Ref<engine::GameObject> btnSelected;
    engine::Ref<engine::GameObject> btnSelect;
    engine::Ref<engine::GameObject> btnUnlock;
    engine::Ref<engine::Text> btnUnlockGoldText;
    engine::Ref<engine::GameObject> btnUnlockGoldIcon;
    engine::Ref<engine::Text> btnUnlockEdgarText;
    engine::Ref<engine::GameObject> btnUnlockEdgarIcon;
    engine::Ref<engine::GameObject> btnCollectableUnlock;
    engine::Ref<engine::Image> collectableIcon;
    engine::Ref<engine::Text> collectableAmount;
    engine::Ref<engine::Text> collectableCaption;
    engine::Ref<engine::Transform> collectableBar;
    engine::Ref<engine::GameObject> btnIAP;
    engine::Ref<engine::Text> btnIAPtext;
    engine::Ref<engine::GameObject> btnShare;

private:
    std::vector<std::shared_ptr<engine::Sprite>> _templateCollectableIcons;
    /// By each sprite's name, and by its last part.
    std::map<std::string, std::shared_ptr<engine::Sprite>, std::less<>> _collectableIcons;
};

}  // namespace glitzway::screens
