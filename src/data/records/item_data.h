#pragma once

#include <string>

#include "data/records/generic_property_data.h"

namespace glitzway::data {

/// One entry of the inventory.
struct ItemData {
    void Describe(engine::Fields& fields);
    std::string ToString() const;

    std::string itemConfigId;
    int quantity = 0;
    std::string category;
    /// Equipped or selected.
    bool inUse = false;
    Properties properties;
};

}  // namespace glitzway::data
