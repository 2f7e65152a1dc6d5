/*
 * Asks Android for permissions and hands each answer back as a promise. RequestPermissions puts a
 * promise in a queue and OnResult resolves the oldest, so answers are matched to requests by order
 * and not by permission names. The wrapper's result event is subscribed to only while requests are
 * waiting. Without an AndroidPermissionsWrapper instance, the checks answer false and a request
 * resolves with an empty result.
 */
#include "monetization/bridge/startup/permissions.h"

#include <fmt/ranges.h>

#include "engine/base/log.h"
#include "monetization/bridge/services/android_permissions_wrapper.h"

namespace glitzway::monetization {

using namespace engine;

PermissionRequestResult PermissionRequestResult::Create(const std::vector<std::string>& perms,
                                                        const std::vector<bool>& isGranted) {
    PermissionRequestResult result;
    // Pairs the lists by position: names A and B with true and false give A granted and B refused.
    // A grant list shorter than the names makes at() throw; extra grants are ignored.
    for (std::size_t i = 0; i < perms.size(); ++i) result.permissions.emplace_back(perms[i], isGranted.at(i));
    return result;
}

bool PermissionRequestResult::IsGranted(const std::string& permission) const {
    for (const auto& [name, granted] : permissions) {
        if (name == permission) return granted;
    }
    // A permission that was not part of the request counts as not granted.
    return false;
}

bool OVraAndroidPermissionsWrapper::IsPermissionGranted(const std::string& permission) {
    Console().Log(typeName(), "IsPermissionGranted :" + permission);
    const auto android = AndroidPermissionsWrapper::Instance();
    return android && android->CheckSelfPermission(permission);
}

bool OVraAndroidPermissionsWrapper::ShouldShowRequestPermissionRationale(const std::string& permission) {
    Console().Log(typeName(), "ShouldShowRequestPermissionRationale :" + permission);
    const auto android = AndroidPermissionsWrapper::Instance();
    return android && android->ShouldShowRequestPermissionRationale(permission);
}

Promise<PermissionRequestResult> OVraAndroidPermissionsWrapper::RequestPermissions(
    const std::vector<std::string>& permissions) {
    Console().Log(typeName(), fmt::format("RequestPermissions: {}", fmt::join(permissions, ", ")));
    const auto android = AndroidPermissionsWrapper::Instance();
    if (!android) return Promise<PermissionRequestResult>::Resolved({});

    // Only the first waiting request subscribes; a second subscription would run OnResult twice
    // for one answer.
    if (_requests.empty()) android->OnRequestPermissionsResultEvent += {this, &OVraAndroidPermissionsWrapper::OnResult};
    // Queued before the request goes out, so that OnResult finds it however soon the answer comes.
    const Promise<PermissionRequestResult> request = _requests.emplace_back();
    android->RequestPermissions(permissions);
    return request;
}

void OVraAndroidPermissionsWrapper::OnResult(const std::vector<std::string>& names, const std::vector<bool>& granted) {
    // The promise is copied out and the queue and subscription are settled before Resolve. A
    // continuation that asks for another permission then finds an up-to-date queue and subscribes
    // again if it is empty.
    const Promise<PermissionRequestResult> request = _requests.front();
    _requests.erase(_requests.begin());
    if (_requests.empty()) {
        AndroidPermissionsWrapper::Instance()->OnRequestPermissionsResultEvent -=
            {this, &OVraAndroidPermissionsWrapper::OnResult};
    }
    request.Resolve(PermissionRequestResult::Create(names, granted));
}

}  // namespace glitzway::monetization
