#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/Clock.h"

struct sqlite3;

namespace platform {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 3;  // Default
};

struct LocalNotification {
    std::string channelId;
    std::string title;
    std::string text;
    std::string smallIcon;
    LocalDateTime fireTime;
};

// The device's local notifications of this game: the channels registered and the notifications
// sent, kept in one SQLite file of the data folder. A notification counts as displayed once its
// fire time has passed on the platform clock; until then it is only scheduled.
class Notifications {
public:
    // Opens (creating when missing, mode 0600) the file; nullptr with *error set on failure. A
    // file that holds another kind of database is refused and left untouched.
    static std::unique_ptr<Notifications> Open(const std::filesystem::path& file, std::string* error);
    // The process-wide store (the app's "notifications.sqlite"); nullptr until set.
    static Notifications* Default();
    static void SetDefault(std::unique_ptr<Notifications> store);
    ~Notifications();
    Notifications(const Notifications&) = delete;
    Notifications& operator=(const Notifications&) = delete;

    // Registering a channel again replaces its name, description and importance. False on a
    // storage failure.
    bool RegisterChannel(const NotificationChannel& channel);
    // Sends on a registered channel, to show at its fire time; -1 when the channel is not
    // registered or the fire time is not a real date-time, or on a storage failure.
    long long Send(const LocalNotification& notification);
    // Removes every notification already displayed; scheduled ones stay. False on a storage failure.
    bool CancelAllDisplayed();

    std::vector<NotificationChannel> Channels() const;
    // Every notification kept, displayed or scheduled, in the order sent.
    std::vector<LocalNotification> All() const;
    std::vector<LocalNotification> Scheduled() const;  // fire time still ahead

private:
    Notifications(sqlite3* handle, std::filesystem::path path) : db(handle), file(std::move(path)) {}

    sqlite3* db = nullptr;
    std::filesystem::path file;
};

} // namespace platform
