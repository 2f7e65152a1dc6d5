#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "monetization/bridge/ovra_service.h"

namespace glitzway::monetization {

/// One feature that the SDK may have.
struct ServiceRow {
    std::string_view className;
    /// Null for a feature that this build lacks.
    std::unique_ptr<IOvraService> (*create)();
    /// Logged when its set-up fails. A service without one is not part of the set-up, and is made on first use.
    std::string_view notSetUp;
    /// Logged whenever it is asked for in vain.
    std::string_view missing;
    /// Whether it may be asked for before the set-up, and gives nothing then without complaint.
    bool mayBeAskedEarly = false;
};

/// In the order in which they are set up.
std::span<const ServiceRow> ServiceTable();

}  // namespace glitzway::monetization
