#pragma once

#include <string>

#include "engine/core/Component.h"
#include "platform/Clock.h"

// Schedules the daily reminder at the menu's first start of a day (by day of the month only),
// to fire 24 hours later. Notifications already displayed are cancelled first; one still
// scheduled stays.
class NotificationsManager : public engine::Component {
public:
    std::string channelName = "channel_gorvovigilon";
    platform::LocalDateTime currentTime;
    int lastNotificationDay = 0;

    void OnFirstFrame() override;
};
