#pragma once

#include "data/database/table_rows.h"
#include "data/models/config_model.h"
#include "data/records/asset_data.h"
#include "data/records/game_element_data.h"
#include "data/records/generic_property_data.h"

namespace glitzway::data {

struct CategoryConfigData : ConfigRow<CategoryConfigData> {
    static constexpr std::string_view GetTableName() { return "category_config"; }
    void Describe(engine::Fields& fields);
    std::string ToLogString() const;

    std::string id;
    std::string name;
    GameElements restrictions;
    Assets assets;
    Properties properties;
    int index = 0;
};

/// The categories of items. An unknown id gives the empty value of the field asked for.
class CategoryConfigModel : public ConfigModel<CategoryConfigData> {
public:
    std::string GetName(std::string_view id) const;
    int GetIndex(std::string_view id) const;
    GameElements GetRestrictions(std::string_view id) const;
    Assets GetAssets(std::string_view id) const;
    /// Sorted by index.
    std::vector<CategoryConfigData> GetAllCategories() const;
};

}  // namespace glitzway::data
