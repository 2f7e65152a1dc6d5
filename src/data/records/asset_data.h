#pragma once

#include <string>
#include <vector>

#include "engine/types/fields.h"

namespace glitzway::data {

enum class AssetType { Image, Prefab, String, ServerImage };
void DescribeEnum(engine::EnumNames<AssetType>& names);

/// A sprite, a template, a text or a web address that a record refers to. `id` is its role in that record.
struct AssetData {
    void Describe(engine::Fields& fields);
    std::string ToString() const;

    std::string id;
    AssetType assetType = AssetType::Image;
    std::string value;
};

using Assets = std::vector<AssetData>;

}  // namespace glitzway::data
