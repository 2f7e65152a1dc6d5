#pragma once

namespace glitzway::engine {

/// Keeps the leak sanitizer from blaming the game for what Mesa and SDL do while one of these lives, as they start or
/// stop. In any other build it does nothing.
class IgnoreDriverLeaks {
public:
    IgnoreDriverLeaks();
    ~IgnoreDriverLeaks();
    IgnoreDriverLeaks(const IgnoreDriverLeaks&) = delete;
    IgnoreDriverLeaks& operator=(const IgnoreDriverLeaks&) = delete;
};

}  // namespace glitzway::engine
