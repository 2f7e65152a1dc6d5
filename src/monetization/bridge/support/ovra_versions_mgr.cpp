#include "monetization/bridge/support/ovra_versions_mgr.h"

#include <nlohmann/json.hpp>

#include "monetization/bridge/support/ovra_files.h"
#include "monetization/bridge/support/ovra_utils.h"

namespace glitzway::monetization::OvraVersionsMgr {
namespace {

constexpr std::string_view kPackageEnding = ".enginepackage";

constexpr std::pair<std::string_view, std::string_view> kPackageOfFeature[] = {
    {"gameLevelData", "OVRAGameLevelData"},
    {"runtimeConfig", "OVRAGameLevelData"},
    {"referrals", "OVRAGoogleAnalytics"},
    {"locationMgr", "OVRAMonetization"},
    {"splash", "OVRASplash"},
    {"crashMonitoringTool", "OVRACrashTool"},
    {"appsFlyer", "OVRAAppsFlyer"},
    {"banners", "OVRABanners"},
};

bool LacksPackage(std::string_view feature) {
    for (auto [key, package] : kPackageOfFeature) {
        if (key == feature) return !IsPackageExist(package);
    }
    return false;
}

}  // namespace

bool IsPackageExist(std::string_view pkgName) {
    if (pkgName.ends_with(kPackageEnding)) pkgName.remove_suffix(kPackageEnding.size());
    const std::string file = fmt::format("ovra/versions/{}{}.version.txt", pkgName, kPackageEnding);
    return OvraUtils::ReadStreamingAssetsFile(file).has_value();
}

std::optional<std::string> preProcessConfigJsonAccordingToInstalledPkgs(std::string_view configJson) {
    engine::Json config = OvraUtils::ParseObject(configJson);
    if (config.is_null()) {
        engine::LogError("OVRAMgr::sisn't manage to read config json !");
        return std::nullopt;
    }
    for (auto& [key, feature] : config.items()) {
        if (!feature.contains("enabled")) continue;
        const auto enabled = OvraUtils::TextAt(feature, "enabled");
        if (!enabled) engine::LogError("enabledValue null");
        if (enabled != "yes" || !LacksPackage(key)) continue;
        feature["enabled"] = "no";
        engine::LogWarning("Changed {} to no in json, cause its not installed !", key);
    }
    return engine::JsonText(config);
}

}  // namespace glitzway::monetization::OvraVersionsMgr
