/*
 * Keeps an in-memory list of the notifications that the game asks for. NullNotifications owns such
 * a list, and EngineNotifications forwards to a NullNotifications of its own, so both behave alike
 * although they sit on different service bases.
 */
#pragma once

#include <string>
#include <vector>

#include "core/services/service.h"
#include "engine/base/date_time.h"

namespace glitzway::monetization {

struct LocalGameNotification {
    std::string Title;
    std::string Body;
    std::string Image;
    engine::DateTime Time;
};

/// The notifications that the game schedules for itself.
class ILocalNotificationServices : public virtual core::IService {
public:
    virtual LocalGameNotification Schedule(std::string title, std::string body, std::string image,
                                           engine::DateTime time) = 0;
    /// Oldest first.
    virtual const std::vector<LocalGameNotification>& Pending() const = 0;
};

/// Lists them until the application ends, and shows none.
class NullNotifications : public core::NullService, public ILocalNotificationServices {
public:
    LocalGameNotification Schedule(std::string title, std::string body, std::string image,
                                   engine::DateTime time) override {
        // Nothing is sorted or checked for duplicates, so the order is that of the calls: one for
        // 18:00 scheduled before one for 9:00 stays in front.
        _pending.push_back({std::move(title), std::move(body), std::move(image), time});
        return _pending.back();
    }
    // This is the live list, not a copy. A later Schedule may reallocate it, so don't hold on to
    // its elements or iterators.
    const std::vector<LocalGameNotification>& Pending() const override { return _pending; }

private:
    std::vector<LocalGameNotification> _pending;
};

/// The same, as a component of the kernel's object.
class EngineNotifications : public core::MonoService, public ILocalNotificationServices {
public:
    LocalGameNotification Schedule(std::string title, std::string body, std::string image,
                                   engine::DateTime time) override {
        return _null.Schedule(std::move(title), std::move(body), std::move(image), time);
    }
    const std::vector<LocalGameNotification>& Pending() const override { return _null.Pending(); }

private:
    NullNotifications _null;
};

}  // namespace glitzway::monetization
