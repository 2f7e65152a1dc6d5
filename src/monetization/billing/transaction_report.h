#pragma once

#include "engine/purchasing/purchasing.h"

namespace glitzway::monetization {

/// Tells the native SDK of a new subscription. The purchase token goes to the SDK, but not to the log.
void SendTransactionReport(const engine::Product& product);

}  // namespace glitzway::monetization
