/*
 * Asks Android for runtime permissions through a Java object and hands the player's answers on as
 * an event. Instance makes the Java object when it is first needed and gives out the wrapper only
 * if that worked, so the other methods use the object without a check and must be reached through
 * Instance. Requests and results both travel as text separated by semicolons.
 */
#include "monetization/bridge/services/android_permissions_wrapper.h"

#include <fmt/ranges.h>

#include "engine/base/statics.h"
#include "engine/java/java.h"
#include "monetization/bridge/support/ovra_utils.h"

namespace glitzway::monetization {
namespace {

using namespace engine;

// The activity and the delegate are constructor arguments of the wrapper, so each is checked first
// and logs its own reason.
JavaObject CreateJavaWrapper() {
    auto fail = [](std::string_view why) {
        LogError("{}", why);
        return JavaObject();
    };
    const JavaObject activity = OvraUtils::CurrentActivity();
    if (!activity) return fail("failed to get activity java object.");
    const JavaObject delegate = Java::New("com.norvik.ovrabase.engine.EngineAndroidPermissionsDelegate");
    if (!delegate) return fail("failed to create delegate java object.");
    const JavaObject wrapper =
        Java::New("com.norvik.ovrabase.core.utils.permissions.AndroidPermissionsWrapper", activity, delegate);
    return wrapper ? wrapper : fail("was not able to initiate java object.");
}

}  // namespace

Ref<AndroidPermissionsWrapper> AndroidPermissionsWrapper::Instance() {
    auto& wrapper = Static<AndroidPermissionsWrapper>();
    // A failure is not remembered: each call tries again while the object is null, so one made
    // before the activity exists does no lasting harm.
    if (!wrapper._androidJavaObject) wrapper._androidJavaObject = CreateJavaWrapper();
    return wrapper._androidJavaObject ? &wrapper : nullptr;
}

std::pair<AndroidPermissionsWrapper::Names, std::vector<bool>> AndroidPermissionsWrapper::ParseResult(
    const std::string& message) {
    const std::vector<std::string> parts = Split(message, ";");
    Names names;
    std::vector<bool> granted;
    // Steps over pairs, so both lists keep the same length. For "CAMERA;true;MICROPHONE" there are
    // three parts: i = 0 takes the first pair, and i = 2 stops because 3 < 3 is false.
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        names.push_back(parts[i]);
        // A result that cannot be read as a boolean counts as refused.
        granted.push_back(ParseBool(parts[i + 1]).value_or(false));
    }
    return {names, granted};
}

bool AndroidPermissionsWrapper::CheckSelfPermission(const std::string& permission) const {
    return _androidJavaObject.Call<bool>("checkSelfPermission", permission);
}

bool AndroidPermissionsWrapper::ShouldShowRequestPermissionRationale(const std::string& permission) const {
    return _androidJavaObject.Call<bool>("shouldShowRequestPermissionRationale", permission);
}

void AndroidPermissionsWrapper::RequestPermissions(const Names& permissions) const {
    // {"CAMERA", "MICROPHONE"} is sent as "CAMERA;MICROPHONE", so a name must not contain a
    // semicolon.
    _androidJavaObject.Call("requestPermissions", fmt::format("{}", fmt::join(permissions, ";")));
}

void AndroidPermissionsWrapper::PassOnRequestPermissionsResult(const Names& names,
                                                               const std::vector<bool>& granted) const {
    OnRequestPermissionsResultEvent(names, granted);
}

void AndroidPermissionsWrapper::OnRequestPermissionsResult(const std::string& message) const {
    const auto [names, granted] = ParseResult(message);
    PassOnRequestPermissionsResult(names, granted);
}

}  // namespace glitzway::monetization
