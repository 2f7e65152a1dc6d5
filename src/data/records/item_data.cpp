/*
 * Names the fields of an inventory entry for serialising and prints the same five for the log, the
 * nested properties included. Neither function discovers fields by itself, so a new one must be
 * added to both.
 */
#include "data/records/item_data.h"

#include "engine/base/text.h"
#include "util/collections/collection_extensions.h"

namespace glitzway::data {

using util::ICollectionExtensions::ArrayString;

void ItemData::Describe(engine::Fields& fields) {
    fields("itemConfigId", itemConfigId);
    fields("quantity", quantity);
    fields("category", category);
    fields("inUse", inUse);
    fields("properties", properties);
}

std::string ItemData::ToString() const {
    return fmt::format("[ItemData: ItemConfigId={}, Quantity={}, Catergory={}, InUse={}, Properties={}]", itemConfigId,
                       quantity, category, engine::BoolText(inUse), ArrayString(properties));
}

}  // namespace glitzway::data
