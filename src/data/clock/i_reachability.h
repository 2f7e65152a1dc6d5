#pragma once

namespace glitzway::data {

/// Tells the timers which clock to trust. While nothing is bound to it, the device counts as offline.
class IReachability {
public:
    virtual ~IReachability() = default;

    virtual bool HasInternetConnection() = 0;
};

}  // namespace glitzway::data
