/*
 * Names the stores and derives the current one from the platform.
 */
#include "data/records/store_info.h"

#include "engine/base/application.h"

namespace glitzway::data {

void DescribeEnum(engine::EnumNames<StoreType>& names) {
    names.InOrder({"All", "Amazon", "Google", "iOS"});
}

StoreType StoreInfo::CurrentStoreType() {
    // Every platform but Android answers iOS; All and Amazon are never returned.
    return engine::Application::platform() == engine::Platform::Android ? StoreType::Google : StoreType::iOS;
}

}  // namespace glitzway::data
