/*
 * Registers the fields of a character that are set in the scene, and reduces an offer to a single
 * `Type`.
 */
#include "screens/characters/character_data.h"

namespace glitzway::screens {

void CharacterData::Describe(engine::Fields& fields) {
    fields("itemConfigID", itemConfigID);
    fields("selectedIcon", selectedIcon);
    fields("slotModel", slotModel);
    fields("previewModel", previewModel);
}

// Only a price looks at the currency: HARD stays HARD and any other key counts as SOFT. `None`
// breaks out to the shared return at the end.
CharacterData::Type CharacterData::TypeOf(const CharacterOffer& offer) {
    switch (offer.kind) {
        case CharacterOffer::Kind::Currency: return offer.currency == data::CurrencyKey::HARD ? Type::HARD : Type::SOFT;
        case CharacterOffer::Kind::Collectable: return Type::COLLECTABLE;
        case CharacterOffer::Kind::RealMoney: return Type::IAP;
        case CharacterOffer::Kind::Login: return Type::FACEBOOK;
        case CharacterOffer::Kind::None: break;
    }
    return Type::NONE;
}

}  // namespace glitzway::screens
