/*
 * Declares the store types and the lookup that tells the current one.
 */
#pragma once

#include "engine/types/enum_names.h"

namespace glitzway::data {

enum class StoreType { All, Amazon, Google, iOS };
void DescribeEnum(engine::EnumNames<StoreType>& names);

namespace StoreInfo {
StoreType CurrentStoreType();
}

}  // namespace glitzway::data
