/*
 * Answers questions about the app's identity from the bridge's helpers, with one identifier
 * serving as both application id and bundle identifier.
 */
#pragma once

#include "core/config/app_info.h"
#include "monetization/bridge/support/build_information.h"
#include "monetization/bridge/support/ovra_utils.h"

namespace glitzway::monetization {

/// The app's identity, as the bridge knows it.
class AppInfoService : public engine::Injectable, public core::IAppInfo {
public:
    std::string ApplicationId() const override { return BundleIdentifier(); }
    std::string BundleIdentifier() const override { return OvraUtils::BundleIdentifier(); }

    std::string BundleVersion() const override {
        const auto build = OvraSerializedData::Instance();
        // Without build data the version is the text 0, so callers get a non-empty string.
        return build ? build->bundleVersion : "0";
    }
};

}  // namespace glitzway::monetization
