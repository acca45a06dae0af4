/*
 * Checks the notification store, which keeps channels and notifications in an SQLite file. The
 * fixture gives each test an empty folder and a clock fixed at 09:00 on 3 May 2024, so whether a
 * notification counts as displayed or scheduled depends only on the fire time the test chooses.
 */
#include "platform/Notifications.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <sqlite3.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using platform::Clock;
using platform::LocalNotification;
using platform::Notifications;

class NotificationsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running at the same time out of each other's folder.
        folder = fs::temp_directory_path() / ("gorvo-notifications-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        file = folder / "notifications.sqlite";
        Clock::Set({2024, 5, 3, 9, 0, 0});
    }
    void TearDown() override {
        Clock::UseDevice();
        fs::remove_all(folder);
    }
    // A failed open is recorded with its text but still returns null, so callers assert on the
    // result before using it.
    std::unique_ptr<Notifications> OpenStore() {
        std::string error;
        auto store = Notifications::Open(file, &error);
        EXPECT_TRUE(store) << error;
        return store;
    }

    fs::path folder;
    fs::path file;
};

// The channel id must match the one registered in the test, or Send answers -1.
LocalNotification At(platform::LocalDateTime when, const char* title) { return {"reminders", title, "text", "icon_0", when}; }

} // namespace

// Displayed ones (fire time passed) are cancelled; scheduled ones stay, across a restart too.
TEST_F(NotificationsTest, OnlyDisplayedNotificationsAreCancelled) {
    {
        // The inner scope closes this store, so the one opened below has to read everything back
        // from the file.
        auto store = OpenStore();
        ASSERT_TRUE(store);
        EXPECT_EQ(store->Send(At({2024, 5, 4, 9, 0, 0}, "unregistered")), -1);
        ASSERT_TRUE(store->RegisterChannel({"reminders", "Notifications Channel", "Reminder notifications", 3}));
        EXPECT_GE(store->Send(At({2024, 5, 2, 9, 0, 0}, "yesterday")), 0);
        // A fire time equal to the clock already counts as passed, so of the three stored only
        // "tomorrow" is scheduled.
        EXPECT_GE(store->Send(At({2024, 5, 3, 9, 0, 0}, "just now")), 0);
        EXPECT_GE(store->Send(At({2024, 5, 4, 9, 0, 0}, "tomorrow")), 0);
        EXPECT_EQ(store->Send(At({2024, 2, 30, 9, 0, 0}, "no such day")), -1);
        ASSERT_EQ(store->All().size(), 3u);
        ASSERT_EQ(store->Scheduled().size(), 1u);
    }
    auto store = OpenStore();
    ASSERT_TRUE(store);
    EXPECT_TRUE(store->CancelAllDisplayed());
    const auto left = store->All();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].title, "tomorrow");
    EXPECT_EQ(left[0].fireTime, (platform::LocalDateTime{2024, 5, 4, 9, 0, 0}));
    const auto channels = store->Channels();
    ASSERT_EQ(channels.size(), 1u);
    EXPECT_EQ(channels[0].name, "Notifications Channel");
    EXPECT_EQ(channels[0].importance, 3);
    // The file is the owner's alone.
    EXPECT_EQ(fs::status(file).permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);
}

TEST_F(NotificationsTest, AnotherProgramsDatabaseIsRefusedAndLeftAlone) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // Opening alone writes nothing to a new database; creating a table gives the file contents
    // that mark it as someone else's.
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE other (x)", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    const auto size = fs::file_size(file);
    std::string error;
    EXPECT_FALSE(Notifications::Open(file, &error));
    EXPECT_NE(error.find("another kind of database"), std::string::npos) << error;
    // Compared with the size taken after the other connection was closed, so a refused open that
    // added tables would show up as growth.
    EXPECT_EQ(fs::file_size(file), size);
}
