/*
 * Sets out how the game posts, schedules and withdraws system notifications, and the signals that
 * carry notifications back to its listeners. The caller picks an integer id when posting or
 * scheduling, and later cancels or hides by that same id, so ids must be kept distinct for as long
 * as they are in use.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/events/signal.h"

namespace glitzway::monetization {

struct NotificationData {
    std::string title;
    std::string text;
    int id = 0;
    std::map<std::string, std::string> userData;
};

struct NotificationClickedSignal : engine::Signal<NotificationData> {};
struct NotificationsReceivedSignal : engine::Signal<std::vector<NotificationData>> {};

/// The system's notifications, and the badge on the game's icon.
class INotificationService {
public:
    using Text = std::string_view;

    virtual ~INotificationService() = default;

    virtual bool IsInitialised() const = 0;
    virtual bool Initialize() = 0;
    virtual bool NotificationsEnabled() const = 0;
    virtual void SetNotificationsEnabled(bool enabled) = 0;

    // Text is a string_view, so an implementation that needs the words after the call returns must
    // copy them.
    virtual void PostNotification(Text title, Text text, int id, Text notificationProfile) = 0;
    virtual void ScheduleNotification(engine::DateTime triggerDateTime, Text title, Text text, int id,
                                      Text notificationProfile) = 0;
    // The interval is in seconds: a daily reminder passes 86400.
    virtual void ScheduleNotificationRepeating(engine::DateTime firstTriggerDateTime, int intervalSeconds, Text title,
                                               Text text, int id, Text notificationProfile) = 0;
    virtual void CancelNotification(int id) = 0;
    virtual void HideNotification(int id) = 0;
    virtual void CancelAllNotifications() = 0;
    virtual void HideAllNotifications() = 0;

    virtual int GetBadge() const = 0;
    virtual void SetBadge(int badgeNumber) = 0;
};

}  // namespace glitzway::monetization
