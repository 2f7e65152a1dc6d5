#pragma once

#include <optional>

#include "data/catalog/item_config_data.h"
#include "engine/scene/behaviour.h"
#include "screens/characters/character_offer.h"

namespace glitzway::screens {

/// One character of the store: its small model on the slider, its large preview, and what the store last read about
/// it. The briefing takes the preview of the same record from the character's "_Selection" template.
class CharacterData : public engine::Behaviour {
public:
    /// How a character that the player does not own is to be had, in one word: the kind of its offer, and for a price
    /// the currency.
    enum class Type { NONE, SOFT, HARD, COLLECTABLE, IAP, FACEBOOK };
    static Type TypeOf(const CharacterOffer& offer);

    void Describe(engine::Fields& fields) override;

    /// Set in the scene.
    std::string itemConfigID;
    engine::Ref<engine::GameObject> selectedIcon;
    engine::Ref<engine::GameObject> slotModel;
    engine::Ref<engine::GameObject> previewModel;

    /// Filled by the store. None while the catalogue has no such item.
    std::optional<data::ItemConfigData> itemConfigData;
    bool inUse = false;
    std::string gameName;
    /// How the star is to be had while the player does not own it.
    CharacterOffer offer;
    Type type = Type::NONE;
    bool mystery = false;
    int orderInList = 0;
    /// Whether the models' own materials have been recorded, which happens before any mystery look is put on.
    bool ownLooksRecorded = false;
};

inline void DescribeEnum(engine::EnumNames<CharacterData::Type>& names) {
    names.InOrder({"NONE", "SOFT", "HARD", "COLLECTABLE", "IAP", "FACEBOOK"});
}

}  // namespace glitzway::screens
