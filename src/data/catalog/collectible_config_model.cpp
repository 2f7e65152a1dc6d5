/*
 * Answers questions about collectibles from the config rows held in `_configs`. The single-field
 * getters look a row up by id with `FindRow` and read one member of it through `FieldOf`, while
 * `GetAllCollectible` hands out the whole table.
 */
#include "data/catalog/collectible_config_model.h"

#include "util/collections/collection_extensions.h"

namespace glitzway::data {

using util::ICollectionExtensions::ArrayString;

void CollectibleConfigData::Describe(engine::Fields& fields) {
    fields("id", id);
    fields("name", name);
    fields("assets", assets);
    fields("properties", properties);
}

std::string CollectibleConfigData::ToLogString() const {
    return fmt::format("CollectibleConfigData: Id:{}, Name: {}, Assets: {}, Properties:{}", id, name,
                       ArrayString(assets), ArrayString(properties));
}

std::string CollectibleConfigModel::GetName(std::string_view id) const {
    return FieldOf(FindRow(id), &CollectibleConfigData::name);
}

Assets CollectibleConfigModel::GetAssets(std::string_view id) const {
    return FieldOf(FindRow(id), &CollectibleConfigData::assets);
}

Properties CollectibleConfigModel::GetProperies(std::string_view id) const {
    return FieldOf(FindRow(id), &CollectibleConfigData::properties);
}

// The rows carry no index to sort on, so the order follows the id's text: "b10" comes before "b2".
std::vector<CollectibleConfigData> CollectibleConfigModel::GetAllCollectible() const {
    return SortedBy(_configs, &CollectibleConfigData::id);
}

}  // namespace glitzway::data
