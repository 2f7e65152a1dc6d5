#pragma once

#include <string>
#include <vector>

#include "engine/resources/asset.h"

namespace glitzway::util {

/// A list of texts kept as content, such as resource paths.
struct StringListAsset : engine::Asset {
    std::vector<std::string> strings;

    void Describe(engine::Fields& fields) override { fields("strings", strings); }
};

}  // namespace glitzway::util
