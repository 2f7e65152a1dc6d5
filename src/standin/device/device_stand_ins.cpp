/*
 * Registers the engine types of the device layer and mounts the parts that suit the running
 * platform.
 */
#include "standin/device/device_stand_ins.h"

#include "engine/base/application.h"
#include "engine/base/statics.h"
#include "engine/types/type_registry.h"
#include "standin/device/android_platform.h"
#include "standin/sdk/house_video.h"
#include "standin/sdk/stand_in_sdk.h"
#include "standin/social/demo_social.h"
#include "standin/store/store_sheet.h"
#include "standin/store/test_store.h"

namespace glitzway::standin {

using namespace engine;

// The settings assets and sheet templates are loaded by type, so this must come before anything
// loads them.
void RegisterDeviceTypes(TypeRegistry& types) {
    types.AddComponents<SystemSheet, HouseVideo, StoreSheet>();
    types.AddAsset<StandInSdkSettings>();
    types.AddAsset<TestStoreSettings>();
}

void MountDeviceStandIns() {
    if (Application::platform() == Platform::Desktop) return;
    Purchasing::Mount(Static<TestStore>());
    MountSocialStandIns();
    // Other phones stop here with a store and social services, since the Java classes serve
    // Android alone.
    if (Application::platform() != Platform::Android) return;
    StandInSdk& sdk = Static<StandInSdk>();
    // The package name belongs to the SDK's settings, so the SDK object must exist before the
    // platform is mounted.
    MountAndroidPlatform(sdk.settings().packageName);
    sdk.Mount();
}

}  // namespace glitzway::standin
