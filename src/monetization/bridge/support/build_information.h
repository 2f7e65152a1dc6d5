#pragma once

#include <memory>
#include <string>

#include "engine/resources/asset.h"

namespace glitzway::monetization {

/// What this build is, for logs and crash reports.
struct OvraSerializedData : engine::Asset {
    /// Null when the package lacks it.
    static std::shared_ptr<OvraSerializedData> Instance();

    void Describe(engine::Fields& fields) override;
    /// The product's name and version are the project's unless the asset gives its own.
    void OnLoaded() override;

    std::string ToString() const;
    /// Empty when `ovraVersion` does not name it.
    std::string ovraCoreVersion() const;

    std::string engineVersion;
    std::string productName;
    std::string bundleIdentifier;
    std::string bundleVersion;
    std::string androidBundleVersionCode;
    /// Each package with its version: "OVRACore:2.3.4,OVRABilling:1.0".
    std::string ovraVersion;
    std::string buildTime;
    std::string engineScriptingBackend;
};

}  // namespace glitzway::monetization
