#pragma once

#include <memory>

#include "engine/base/object.h"

namespace glitzway::monetization {

/// One feature of the publishing SDK. `OVRAMgr` owns it.
///
/// A feature's header has its contract and a function that makes it. Its source file has the platform-neutral front,
/// from which one back end for each platform derives.
class IOvraService : public engine::Object {
public:
    /// Before the native SDK starts. False is only logged.
    virtual bool Setup() { return true; }
    /// Once, after it has started.
    virtual void ovraStartedEvent() {}
};

}  // namespace glitzway::monetization
