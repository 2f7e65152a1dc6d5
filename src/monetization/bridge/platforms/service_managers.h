#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/object.h"
#include "engine/java/java_object.h"

namespace glitzway::monetization {

/// A platform's back end of `OVRAMgr`. Whatever the platform cannot do does nothing.
class IOvraServiceManager : public engine::Object {
public:
    /// Starts the native SDK.
    virtual bool Setup(const std::string& configJson, const std::optional<std::string>& language) = 0;
    virtual std::string GetStore() const { return "google"; }
    virtual std::optional<std::string> GetAppID() const { return std::nullopt; }

    virtual void SetLanguage(const std::string& /*language*/) {}
    virtual void ReportLevel(int /*level*/) {}
    virtual void PurchaseAd() {}
    virtual void CancelPurchaseAd() {}
    virtual void SetSceneName(const std::string& /*sceneName*/) {}

    /// The Java class of the SDK's service manager, and its object once the SDK has started. Null off Android.
    virtual engine::JavaObject JavaClass() const { return {}; }
    virtual engine::JavaObject GetEngineJavaObject() const { return {}; }
};

/// Null on a desktop.
std::unique_ptr<IOvraServiceManager> CreateServiceManager();

}  // namespace glitzway::monetization
