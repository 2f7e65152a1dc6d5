#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/events/promise.h"
#include "engine/injection/injectable.h"

namespace glitzway::monetization {

struct PermissionRequestResult {
    static PermissionRequestResult Create(const std::vector<std::string>& perms, const std::vector<bool>& isGranted);

    /// False for one that was not asked for.
    bool IsGranted(const std::string& permission) const;

    std::vector<std::pair<std::string, bool>> permissions;
};

class IAndroidPermissionWrapper {
public:
    virtual ~IAndroidPermissionWrapper() = default;

    virtual bool IsPermissionGranted(const std::string& permission) = 0;
    virtual bool ShouldShowRequestPermissionRationale(const std::string& permission) = 0;
    virtual engine::Promise<PermissionRequestResult> RequestPermissions(
        const std::vector<std::string>& permissions) = 0;
};

/// Off Android, nothing is granted.
class OVraAndroidPermissionsWrapper : public engine::Injectable, public IAndroidPermissionWrapper {
public:
    bool IsPermissionGranted(const std::string& permission) override;
    bool ShouldShowRequestPermissionRationale(const std::string& permission) override;
    engine::Promise<PermissionRequestResult> RequestPermissions(const std::vector<std::string>& permissions) override;

private:
    void OnResult(const std::vector<std::string>& names, const std::vector<bool>& granted);

    /// Oldest first, as the answers come.
    std::vector<engine::Promise<PermissionRequestResult>> _requests;
};

}  // namespace glitzway::monetization
