/*
 * Uses a single clock reading for the day check, the stored day and the send time, so the three
 * agree even around midnight.
 */
#include "ui/NotificationsManager.h"

#include "engine/Prefs.h"
#include "platform/Notifications.h"

namespace {

constexpr const char* LastNotificationDateKey = "LastNotificationDate";
constexpr std::int64_t ReminderDelaySeconds = 24 * 60 * 60;

} // namespace

void NotificationsManager::OnFirstFrame() {
    currentTime = platform::Clock::Now();
    lastNotificationDay = engine::Prefs::GetInt(LastNotificationDateKey, 0);
    // The default of 0 matches no day of a month, so a first launch goes on to schedule.
    if (lastNotificationDay == currentTime.day) return;

    // Failures of the device's notifications are not observed.
    platform::Notifications* notifications = platform::Notifications::Default();
    if (notifications) {
        notifications->CancelAllDisplayed();
        notifications->RegisterChannel({channelName, "Notifications Channel", "Reminder notifications", 3});
    }
    // The day is stored even without a notification service, so later starts that day return
    // early.
    engine::Prefs::SetInt(LastNotificationDateKey, currentTime.day);
    if (notifications) {
        // Names the channel registered above. A start at 18:00 on the 5th asks for 18:00 on the
        // 6th.
        notifications->Send({channelName, "Gorvo Vigilon: ¡Es hora de los Bolillazos!",
                             "Vamos a levantar a Rarezez a todos esos Mamertos", "icon_0",
                             platform::Clock::AddSeconds(currentTime, ReminderDelaySeconds)});
    }
}
