/*
 * Registers the bridge components and the asset type that content can name, and offers the
 * bridge's core services as candidates for the database's "Bindings" row. Only the Android
 * permission wrapper is bound directly, in the main context. The other services stay unbound until
 * something binds them by name.
 */
#include "app/bindings/layer_bindings.h"
#include "app/bindings/wiring.h"
#include "engine/types/type_registry.h"
#include "monetization/bridge/demo_components.h"
#include "monetization/bridge/native_campaign_video_player.h"
#include "monetization/bridge/ovra_facade.h"
#include "monetization/bridge/scene_components.h"
#include "monetization/bridge/startup/app_info_service.h"
#include "monetization/bridge/startup/core_initializer.h"
#include "monetization/bridge/startup/on_scene_unload_crash_tools.h"
#include "monetization/bridge/startup/permissions.h"

namespace glitzway::app {
namespace {

using namespace monetization;

class MonetizationLayer : public LayerBindings {
    void RegisterTypes(engine::TypeRegistry& types) const override {
        types.AddAsset<OvraSerializedData>();
        types.AddComponents<OvraLocationComponent, OvraRewardedAdsComponent, OnSceneUnloadCrashTools>();
        types.AddComponents<OvraNativeCampaignVideoPlayer, Ovra>();
        types.AddComponents<NativeCampaignDemoSceneCubeRotator, OVRACrashToolDemo, RateUsDemo, AppsFlyerDemoScript,
                            NativeCampaignDemoScene>();
        // AddBindable pairs a class with the interface it can answer, but makes no binding itself.
        // An interface such as ICrashTools therefore depends on the "Bindings" row naming a class
        // for it.
        types.AddBindable<OVraCoreInitializer, IOvraCoreInitializer>();
        types.AddBindable<OVraCoreServices, IOvraCoreServices>();
        types.AddBindable<OVraCrashTools, ICrashTools>();
        // The interface belongs to the core layer, so core code can ask for the application info
        // without naming this class.
        types.AddBindable<AppInfoService, core::IAppInfo>();
    }

    void BindMainContext(Wiring& main) const override {
        // The interface is the only key, so an injection that asks for the wrapper class itself is
        // not answered by this binding.
        main.ShareAs<OVraAndroidPermissionsWrapper, IAndroidPermissionWrapper>();
    }
};

}  // namespace

const LayerBindings& MonetizationBindings() {
    static const MonetizationLayer layer;
    return layer;
}

}  // namespace glitzway::app
