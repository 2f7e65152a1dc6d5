#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Which of the SDK's optional packages the app was built with. Each leaves a version file in the app's package.
namespace glitzway::monetization::OvraVersionsMgr {

bool IsPackageExist(std::string_view pkgName);

/// Switches off the features that are enabled but whose package is missing. Nothing for a text that is no JSON object.
std::optional<std::string> preProcessConfigJsonAccordingToInstalledPkgs(std::string_view configJson);

}  // namespace glitzway::monetization::OvraVersionsMgr
