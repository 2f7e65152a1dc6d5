/*
 * Links the features to the SDK's Java side: it hands delegate objects to the service manager and
 * fetches each feature's Java object on demand.
 */
#include "monetization/bridge/platforms/back_ends.h"

#include "engine/java/java.h"
#include "monetization/bridge/ovra_mgr.h"
#include "monetization/bridge/platforms/service_managers.h"
#include "monetization/bridge/support/ovra_utils.h"

namespace glitzway::monetization {

using namespace engine;

bool JavaFeature::RegisterDelegate(std::string_view className, std::string_view setter, std::string_view complaint) {
    const JavaObject delegate = Java::New(className);
    const JavaObject serviceManager = OVRAMgr::Instance().GetImplementation()->JavaClass();
    if (!delegate || !serviceManager) {
        LogError("{}", complaint.empty() ? fmt::format("{} NULL", className) : std::string(complaint));
        return false;
    }
    serviceManager.Call(setter, delegate);
    return true;
}

const JavaObject& JavaFeature::GetEngineJavaObject() {
    try {
        // Only an object that was found is kept. While there is none, each call asks the SDK
        // again, so one that appears later is still picked up.
        if (!_object)
            _object = OVRAMgr::Instance().GetImplementation()->GetEngineJavaObject().Call<JavaObject>(_getter);
    } catch (const JavaError& error) {
        // After an error `_object` is still empty, so callers see a missing object and skip their
        // call.
        OvraUtils::LogException(error);
    }
    return _object;
}

bool JavaFeature::IsThereFor(std::string_view operation) {
    if (GetEngineJavaObject()) return true;
    LogWarning("Not calling android {} !, cause object is null", operation);
    return false;
}

}  // namespace glitzway::monetization
