#include "monetization/bridge/support/build_information.h"

#include <fmt/format.h>

#include "engine/resources/project_settings.h"
#include "engine/resources/resources.h"

namespace glitzway::monetization {

std::shared_ptr<OvraSerializedData> OvraSerializedData::Instance() {
    return engine::Resources::Load<OvraSerializedData>("OvraSerializedData");
}

void OvraSerializedData::Describe(engine::Fields& fields) {
    fields("engineVersion", engineVersion);
    fields("productName", productName);
    fields("bundleIdentifier", bundleIdentifier);
    fields("bundleVersion", bundleVersion);
    fields("androidBundleVersionCode", androidBundleVersionCode);
    fields("ovraVersion", ovraVersion);
    fields("buildTime", buildTime);
    fields("engineScriptingBackend", engineScriptingBackend);
}

void OvraSerializedData::OnLoaded() {
    if (productName.empty()) productName = engine::Project().productName;
    if (bundleVersion.empty()) bundleVersion = engine::Project().version;
}

std::string OvraSerializedData::ToString() const {
    return fmt::format("{} {} {} {} {} {} {} {}", engineVersion, productName, bundleIdentifier, bundleVersion,
                       androidBundleVersionCode, buildTime, engineScriptingBackend, ovraVersion);
}

std::string OvraSerializedData::ovraCoreVersion() const {
    constexpr std::string_view kMarker = "OVRACore:";
    const std::size_t marker = ovraVersion.find(kMarker);
    if (marker == std::string::npos) return {};
    const std::string rest = ovraVersion.substr(marker + kMarker.size());
    return rest.substr(0, rest.find(','));
}

}  // namespace glitzway::monetization
