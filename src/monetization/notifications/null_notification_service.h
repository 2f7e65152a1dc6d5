/*
 * Accepts the whole notification interface without delivering anything. It counts as initialised
 * from the start, so callers need not run Initialize first. The enabled flag is the one thing it
 * remembers.
 */
#pragma once

#include "core/services/service.h"
#include "monetization/notifications/i_notification_service.h"

namespace glitzway::monetization {

/// Writes a log line in place of each notification.
class NullNotificationService : public core::NullService, public INotificationService {
public:
    bool IsInitialised() const override { return true; }
    bool Initialize() override {
        engine::LogInfo("Init Notification Service");
        return true;
    }
    bool NotificationsEnabled() const override { return _notificationsEnabled; }
    void SetNotificationsEnabled(bool enabled) override { _notificationsEnabled = enabled; }

    // The arguments are left unnamed and out of the log, so the line tells that a post was asked
    // for but not which one. Cancelling and hiding by id do log the id.
    void PostNotification(Text, Text, int, Text) override { engine::LogInfo("post Notification"); }
    void ScheduleNotification(engine::DateTime, Text, Text, int, Text) override {
        engine::LogInfo("schedule Notification");
    }
    void ScheduleNotificationRepeating(engine::DateTime, int, Text, Text, int, Text) override {
        engine::LogInfo("schedule repeating Notification");
    }
    void CancelNotification(int id) override { engine::LogInfo("cancel Notification id: {}", id); }
    void HideNotification(int id) override { engine::LogInfo("hide Notification id: {}", id); }
    void CancelAllNotifications() override { engine::LogInfo("cancel all Notifications"); }
    void HideAllNotifications() override { engine::LogInfo("hide all Notifications"); }

    // The badge is not stored: after SetBadge(3) this still gives 0.
    int GetBadge() const override { return 0; }
    void SetBadge(int) override {}

private:
    bool _notificationsEnabled = true;
};

}  // namespace glitzway::monetization
