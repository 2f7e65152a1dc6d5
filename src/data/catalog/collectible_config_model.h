#pragma once

#include "data/database/table_rows.h"
#include "data/models/config_model.h"
#include "data/records/asset_data.h"
#include "data/records/generic_property_data.h"

namespace glitzway::data {

struct CollectibleConfigData : ConfigRow<CollectibleConfigData> {
    static constexpr std::string_view GetTableName() { return "collectible_config"; }
    void Describe(engine::Fields& fields);
    std::string ToLogString() const;

    std::string id;
    std::string name;
    Assets assets;
    Properties properties;
};

/// The tokens that rewards give and characters ask for. An unknown id gives the empty value of the field asked for.
class CollectibleConfigModel : public ConfigModel<CollectibleConfigData> {
public:
    std::string GetName(std::string_view id) const;
    Assets GetAssets(std::string_view id) const;
    Properties GetProperies(std::string_view id) const;
    /// Sorted by id.
    std::vector<CollectibleConfigData> GetAllCollectible() const;
};

}  // namespace glitzway::data
