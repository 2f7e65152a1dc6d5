#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/events/event.h"
#include "engine/java/java_object.h"

namespace glitzway::monetization {

/// Android's runtime permissions, through the SDK's Java object.
class AndroidPermissionsWrapper : public engine::Object {
public:
    using Names = std::vector<std::string>;

    /// Empty, with an error in the log, while the Java object cannot be made.
    static engine::Ref<AndroidPermissionsWrapper> Instance();
    /// Reads "CAMERA;true;MICROPHONE;false". A last name without a result is dropped.
    static std::pair<Names, std::vector<bool>> ParseResult(const std::string& message);

    bool CheckSelfPermission(const std::string& permission) const;
    bool ShouldShowRequestPermissionRationale(const std::string& permission) const;
    /// The player's answers arrive as `OnRequestPermissionsResultEvent`.
    void RequestPermissions(const Names& permissions) const;
    void PassOnRequestPermissionsResult(const Names& names, const std::vector<bool>& granted) const;
    /// The same from the text of a native result, such as "CAMERA;true;MICROPHONE;false".
    void OnRequestPermissionsResult(const std::string& message) const;

    engine::Event<Names, std::vector<bool>> OnRequestPermissionsResultEvent;

private:
    engine::JavaObject _androidJavaObject;
};

}  // namespace glitzway::monetization
