#pragma once

#include <cstdint>
#include <string>

#include "engine/injection/injectable.h"

namespace glitzway::core {

class IAppInfo {
public:
    virtual ~IAppInfo() = default;

    virtual std::string ApplicationId() const = 0;
    virtual std::string BundleIdentifier() const = 0;
    virtual std::string BundleVersion() const = 0;
};

class NullAppInfoService : public engine::Injectable, public IAppInfo {
public:
    std::string ApplicationId() const override { return "NullAppInfoService"; }
    std::string BundleIdentifier() const override { return "NullBundleIdentifier"; }
    std::string BundleVersion() const override { return "0"; }
};

/// The id that the server gave this player at login: "0" until then.
class PlayerInfoService : public engine::Injectable {
public:
    std::string PlayerId() const;
    /// 0 for an id that is not a number.
    std::int64_t NumericalPlayerId() const;
};

/// Opens other applications where the platform can, which none does.
class AppLauncherService : public engine::Injectable {
public:
    void OpenAppLauncher(const std::string& /*appUrl*/, const std::string& /*appId*/, const std::string& /*storeID*/) {}
};

}  // namespace glitzway::core
