#include "screens/characters/character_data.h"

namespace glitzway::screens {

void CharacterData::Describe(engine::Fields& fields) {
    fields("itemConfigID", itemConfigID);
    fields("selectedIcon", selectedIcon);
    fields("slotModel", slotModel);
    fields("previewModel", previewModel);
}

}  // namespace glitzway::screens
