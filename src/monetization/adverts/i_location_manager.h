#pragma once

#include <memory>

#include "engine/events/promise.h"
#include "monetization/adverts/advert_signals.h"

namespace glitzway::monetization {

/// One showing of one location. It reports exactly one result, and `Closed` only after a successful one.
class IPopupHandle {
public:
    using ResultCallback = engine::Delegate<LocationResult>;

    virtual ~IPopupHandle() = default;

    virtual engine::Signal<LocationResult>& Closed() = 0;
    virtual const data::ApplicationLocation& Location() const = 0;
    virtual void SetLocation(const data::ApplicationLocation& location) = 0;
    virtual std::string_view Name() const = 0;
    virtual bool IsReady() = 0;

    /// Waits up to `timeout` seconds of real time for the location to load; with 0 or less it is now or never.
    virtual void Open(const ResultCallback& resultCallback, float timeout) = 0;
    void Open(float timeout) { Open(nullptr, timeout); }
};

/// Full-screen adverts and the app shelf, by the location at which they show.
class ILocationManager {
public:
    virtual ~ILocationManager() = default;

    virtual bool IsReady(const data::ApplicationLocation& location) = 0;
    virtual bool IsViewVisible() = 0;
    /// A new handle. Once opened it sees its request through, whether or not the caller keeps it.
    virtual std::shared_ptr<IPopupHandle> Get(const data::ApplicationLocation& location) = 0;
    /// Settles when the location has appeared or failed to. Rejected when it is not ready, or already asked for.
    virtual engine::Promise<LocationResult> Show(const data::ApplicationLocation& location) = 0;
};

}  // namespace glitzway::monetization
