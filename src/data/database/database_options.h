#pragma once

namespace glitzway::data {

struct DatabaseOptions {
    /// Takes the seed's configuration at every start, whatever the versions. The player's rows stay.
    bool forceReset = false;
    bool debugQueries = false;
    /// How long a statement waits for a file that another connection holds.
    int busyTimeoutMs = 1000;
};

}  // namespace glitzway::data
