#pragma once

#include <string>
#include <string_view>

#include "engine/resources/project_settings.h"

/// The game has one version, the package's, which content/project.yaml sets. Everything that names a version reads it.
namespace glitzway::monetization::BuildVersion {

/// Which build of the version this is, as players see it.
inline constexpr std::string_view kBuild = "b1";

/// What analytics events carry.
inline const std::string& versionNumber() {
    return engine::Project().version;
}
/// What the settings panel shows.
inline std::string displayVersion() {
    return versionNumber() + std::string(kBuild);
}

}  // namespace glitzway::monetization::BuildVersion
