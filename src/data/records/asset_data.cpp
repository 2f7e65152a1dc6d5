/*
 * Names the fields of an asset and its types, for serialising and for the log.
 */
#include "data/records/asset_data.h"

namespace glitzway::data {

void DescribeEnum(engine::EnumNames<AssetType>& names) {
    // Names pair with enumerators by position, so both lists must change together.
    names.InOrder({"Image", "Prefab", "String", "ServerImage"});
}

void AssetData::Describe(engine::Fields& fields) {
    fields("id", id);
    fields("assetType", assetType);
    fields("value", value);
}

std::string AssetData::ToString() const {
    return fmt::format("[AssetData: Id={}, Type={}, Value={}]", id, assetType, value);
}

}  // namespace glitzway::data
