/*
 * Checks two separate notification services in a running game. The local one keeps a list that can
 * be read back, while the system's one is observed through its enabled flag and the lines it
 * writes to the log.
 */
#include "core/kernel/game_application.h"
#include "monetization/monetization_test.h"
#include "monetization/notifications/local_notifications.h"
#include "monetization/notifications/null_notification_service.h"

namespace glitzway::monetization {
namespace {

using ::testing::ElementsAre;
using ::testing::Field;

using Notifications = MonetizationTest;

// Counts how often `part` occurs in `text`. The search goes on one character after each match, so
// overlapping matches count as well: "aa" occurs twice in "aaa".
int Count(const std::string& text, std::string_view part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

TEST_F(Notifications, TheGameListsItsOwnWhileTheSystemsServiceOnlyLogs) {
    Start();
    EXPECT_EQ(Count(Log(), "Init Notification Service"), 1);

    const engine::Ref<ILocalNotificationServices> local =
        core::GameApplication::Instance()->Service<ILocalNotificationServices>();
    // The calls below go through this reference, so the test stops here if the service is not
    // there.
    ASSERT_TRUE(local);
    // A fixed moment, counted from the epoch, keeps the expected times independent of the clock.
    const engine::DateTime soon = engine::DateTime::UnixEpoch() + engine::TimeSpan::FromDays(20000);
    local->Schedule("Come back", "Your fans miss you", "Fan", soon);
    EXPECT_EQ(local->Schedule("Gift", "A gift waits", "", soon + engine::TimeSpan::FromHours(4)).Title, "Gift");
    // The order is checked too. The notifications were scheduled in order of their times, so both
    // orders agree here.
    EXPECT_THAT(local->Pending(), ElementsAre(Field(&LocalGameNotification::Body, "Your fans miss you"),
                                              Field(&LocalGameNotification::Body, "A gift waits")));
    EXPECT_EQ(local->Pending()[0].Image, "Fan");
    EXPECT_EQ(local->Pending()[1].Time, soon + engine::TimeSpan::FromHours(4));

    INotificationService& system = *Fetch<INotificationService>();
    EXPECT_TRUE(system.IsInitialised());
    system.SetNotificationsEnabled(false);
    EXPECT_FALSE(system.NotificationsEnabled());
    // A newly built service starts out enabled, even though the fetched one has just been switched
    // off.
    EXPECT_TRUE(NullNotificationService().NotificationsEnabled());
    // Notifications are still switched off at this point, and the cancellation is logged all the
    // same.
    system.CancelNotification(7);
    EXPECT_EQ(Count(Log(), "cancel Notification id: 7"), 1);
}

}  // namespace
}  // namespace glitzway::monetization
