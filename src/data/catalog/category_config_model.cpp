/*
 * Maps a category row to its named data fields, formats it for the log and answers queries on the
 * table. The getters that take an id share one path: `FindRow` looks the row up and `FieldOf`
 * picks the member it is pointed to. `GetAllCategories` works on the whole table instead.
 */
#include "data/catalog/category_config_model.h"

#include "util/collections/collection_extensions.h"

namespace glitzway::data {

using util::ICollectionExtensions::ArrayString;

void CategoryConfigData::Describe(engine::Fields& fields) {
    fields("id", id);
    fields("name", name);
    fields("restrictions", restrictions);
    fields("assets", assets);
    fields("properties", properties);
    fields("index", index);
}

std::string CategoryConfigData::ToLogString() const {
    // Arguments are matched to placeholders by position: `index` comes third here, though last in
    // `Describe`.
    return fmt::format(
        "CategoryConfigData: Id: {}, Name: {}, \n\tIndex: {}\n\tRestrictions: {},\n\tAssets: {},\n\tProperties: {}", id,
        name, index, ArrayString(restrictions), ArrayString(assets), ArrayString(properties));
}

std::string CategoryConfigModel::GetName(std::string_view id) const {
    return FieldOf(FindRow(id), &CategoryConfigData::name);
}

int CategoryConfigModel::GetIndex(std::string_view id) const {
    return FieldOf(FindRow(id), &CategoryConfigData::index);
}

GameElements CategoryConfigModel::GetRestrictions(std::string_view id) const {
    return FieldOf(FindRow(id), &CategoryConfigData::restrictions);
}

Assets CategoryConfigModel::GetAssets(std::string_view id) const {
    return FieldOf(FindRow(id), &CategoryConfigData::assets);
}

std::vector<CategoryConfigData> CategoryConfigModel::GetAllCategories() const {
    // Answers copies of the rows, ordered by `index`; `_configs` keeps its own order.
    return SortedBy(_configs, &CategoryConfigData::index);
}

}  // namespace glitzway::data
