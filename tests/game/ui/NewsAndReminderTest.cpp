#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Texture.h"
#include "engine/core/Engine.h"
#include "engine/ui/RawImage.h"
#include "platform/Clock.h"
#include "platform/HttpClient.h"
#include "platform/Notifications.h"
#include "support/LocalHttpServer.h"
#include "ui/DownloaderImages.h"
#include "ui/NotificationsManager.h"

using namespace engine;
using DeviceClock = platform::Clock;
using platform::LocalDateTime;
using testing_support::LocalHttpServer;

namespace {

std::string Bytes(const std::vector<std::uint8_t>& data) { return std::string(data.begin(), data.end()); }

std::string SmallPng() {
    const std::vector<std::uint8_t> rgba(4 * 4 * 4, 200);
    return Bytes(Texture::EncodePng(4, 4, rgba));
}

std::uint32_t Crc32(const std::string& bytes) {
    std::uint32_t crc = 0xffffffffu;
    for (unsigned char byte : bytes) {
        crc ^= byte;
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void PutBigEndian(std::string& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((value >> (24 - 8 * i)) & 0xff);
}

// A well-formed PNG that claims 5000 x 5000 pixels (its header's checksum mended).
std::string HugePng() {
    std::string png = SmallPng();
    PutBigEndian(png, 16, 5000);
    PutBigEndian(png, 20, 5000);
    PutBigEndian(png, 29, Crc32(png.substr(12, 17)));
    return png;
}

// The menu's news panel as the scene has it, and the platform's HTTP client polled each frame.
struct NewsScene {
    Engine engine;
    GameObject& panel = GameObject::Create("NewsPanel");
    GameObject& container = GameObject::Create("NewsContainer", &panel.transform());
    RawImage& picture = GameObject::Create("NewsPicture", &container.transform()).AddComponent<RawImage>();
    DownloaderImages* news = nullptr;
    int poller = 0;

    explicit NewsScene(const std::string& url) {
        platform::HttpClient::SetDefault(std::make_unique<platform::HttpClient>(platform::HttpClient::Limits{2.0, 3.0}));
        poller = engine.AddFramePoller([] { platform::HttpClient::Default()->Poll(); });
        container.SetActive(false);
        Engine::BuildScope scope;
        news = &panel.AddComponent<DownloaderImages>();
        news->url = url;
        news->rawImage = Ref<RawImage>(picture);
        news->container = Ref<GameObject>(container);
    }
    ~NewsScene() {
        engine.RemoveFramePoller(poller);
        platform::HttpClient::SetDefault(nullptr);
    }
    // Steps until the download has ended (nothing more runs), at most a few seconds.
    void Settle() {
        engine.RunFrames(2);
        for (int i = 0; i < 600 && platform::HttpClient::Default()->Running() > 0; ++i) {
            engine.Frame();
            usleep(5000);
        }
        engine.RunFrames(2);
    }
};

} // namespace

// Switched off on the 5th: the news stays off on any 5th, and shows again on any other day.
TEST(DownloaderImages, TheNewsIsSwitchedOffForTheDayOfTheMonthOnly) {
    Prefs::DeleteAll();
    LogCapture log;
    const struct {
        const char* name;
        LocalDateTime day;
        bool turnOff;  // the player closes it during this start
        bool shown;
        bool switchedOnAgain;  // "Date" is not today: "ShowNews" back to 1
    } starts[] = {
        {"first launch", {2024, 3, 5, 9, 0, 0}, true, true, true},
        {"later the same day", {2024, 3, 5, 20, 0, 0}, false, false, false},
        {"the 5th of a later month", {2024, 4, 5, 9, 0, 0}, false, false, false},
        {"another day", {2024, 4, 6, 9, 0, 0}, false, true, true},
        // Switched on again on the 6th; the stored day is still the 5th.
        {"the 5th after that", {2024, 5, 5, 9, 0, 0}, false, true, false},
    };
    for (const auto& start : starts) {
        SCOPED_TRACE(start.name);
        DeviceClock::Set(start.day);
        log.Clear();
        NewsScene scene("");
        scene.engine.RunFrames(2);
        EXPECT_EQ(scene.panel.activeSelf(), start.shown);
        EXPECT_EQ(log.Contains("ShowNews 1"), start.switchedOnAgain);
        if (!start.turnOff) continue;
        scene.news->TurnOffNewsToday();
        EXPECT_TRUE(log.Contains("x ShowNews 0"));
        EXPECT_TRUE(log.Contains("x Date 5"));
        EXPECT_TRUE(scene.panel.activeSelf());  // it hides nothing itself
    }
    DeviceClock::UseDevice();
}

// A picture shows the container; every other answer logs one line and leaves it as it was.
TEST(DownloaderImages, OnlyAPngOrJpegPictureShowsTheContainer) {
    LocalHttpServer server;
    server.On("/news.png", LocalHttpServer::Answer{200, SmallPng()});
    server.On("/text", LocalHttpServer::Answer{200, "<html>not a picture</html>"});
    server.On("/huge.png", LocalHttpServer::Answer{200, HugePng()});
    server.On("/oversized", LocalHttpServer::Answer{200, SmallPng() + std::string(platform::HttpClient::MaxPictureBytes, 'x')});
    server.On("/to-file", LocalHttpServer::Answer{302, "", {{"Location", "file:///etc/passwd"}}});
    server.Start();
    DeviceClock::Set({2024, 3, 5, 9, 0, 0});

    const struct {
        const char* path;
        bool shown;
    } cases[] = {{"/news.png", true}, {"/missing", false}, {"/text", false}, {"/oversized", false}, {"/huge.png", false},
                 {"/to-file", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        Prefs::DeleteAll();
        Prefs::SetInt("Date", 5);  // seen today already: the start writes nothing of its own
        LogCapture log;
        NewsScene scene(server.Url(c.path));
        scene.Settle();
        EXPECT_EQ(scene.container.activeSelf(), c.shown);
        EXPECT_EQ(scene.picture.texture != nullptr, c.shown);
        EXPECT_EQ(log.Lines().size(), c.shown ? 0u : 1u);
    }
    ASSERT_NE(server.Requests().size(), 0u);
    DeviceClock::UseDevice();
}

namespace {

struct ReminderStore {
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("gorvo-reminder-" + std::to_string(::getpid()));
    ReminderStore() {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        std::string error;
        platform::Notifications::SetDefault(platform::Notifications::Open(folder / "notifications.sqlite", &error));
        EXPECT_NE(platform::Notifications::Default(), nullptr) << error;
    }
    ~ReminderStore() {
        platform::Notifications::SetDefault(nullptr);
        std::filesystem::remove_all(folder);
    }
    static void StartMenu() {
        Engine engine;
        GameObject::Create("NotificationsManager").AddComponent<NotificationsManager>();
        engine.RunFrames(1);
    }
};

} // namespace

TEST(NotificationsManager, OneReminderADayAt24HoursOnlyDisplayedOnesCancelled) {
    Prefs::DeleteAll();
    ReminderStore store;
    platform::Notifications& notifications = *platform::Notifications::Default();

    DeviceClock::Set({2024, 3, 3, 10, 0, 0});
    ReminderStore::StartMenu();
    ReminderStore::StartMenu();  // the second start of the day schedules nothing
    auto all = notifications.All();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].channelId, "channel_gorvovigilon");
    EXPECT_EQ(all[0].title, "Gorvo Vigilon: ¡Es hora de los Bolillazos!");
    EXPECT_EQ(all[0].text, "Vamos a levantar a Rarezez a todos esos Mamertos");
    EXPECT_EQ(all[0].smallIcon, "icon_0");
    EXPECT_EQ(all[0].fireTime, (LocalDateTime{2024, 3, 4, 10, 0, 0}));
    EXPECT_EQ(Prefs::GetInt("LastNotificationDate", 0), 3);
    const auto channels = notifications.Channels();
    ASSERT_EQ(channels.size(), 1u);
    EXPECT_EQ(channels[0].name, "Notifications Channel");
    EXPECT_EQ(channels[0].description, "Reminder notifications");
    EXPECT_EQ(channels[0].importance, 3);

    // The next day, before the first one fired: it stays, and a second one is scheduled.
    DeviceClock::Set({2024, 3, 4, 8, 0, 0});
    ReminderStore::StartMenu();
    all = notifications.All();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1].fireTime, (LocalDateTime{2024, 3, 5, 8, 0, 0}));

    // Two days on both have been displayed: they are cancelled and a new one comes.
    DeviceClock::Set({2024, 3, 6, 9, 0, 0});
    ReminderStore::StartMenu();
    all = notifications.All();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].fireTime, (LocalDateTime{2024, 3, 7, 9, 0, 0}));

    // The 6th of a later month counts as the same day.
    DeviceClock::Set({2024, 4, 6, 9, 0, 0});
    ReminderStore::StartMenu();
    EXPECT_EQ(notifications.All().size(), 1u);
    DeviceClock::UseDevice();
}
