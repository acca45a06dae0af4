#include "platform/Notifications.h"

#include "platform/Sqlite.h"
#include "platform/SqliteFile.h"

namespace platform {

namespace {

std::unique_ptr<Notifications> defaultStore;

// Constant SQL texts; every value goes in through a bound parameter. Fire times are stored in
// the clock's fixed text form, which sorts and compares in time order.
constexpr const char* SchemaSql =
    "CREATE TABLE IF NOT EXISTS channels (id TEXT PRIMARY KEY, name TEXT NOT NULL, description TEXT NOT NULL, "
    "importance INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS notifications (id INTEGER PRIMARY KEY AUTOINCREMENT, channel TEXT NOT NULL, "
    "title TEXT NOT NULL, text TEXT NOT NULL, small_icon TEXT NOT NULL, fire_time TEXT NOT NULL)";
constexpr const char* UpsertChannelSql =
    "INSERT INTO channels (id, name, description, importance) VALUES (?1, ?2, ?3, ?4) "
    "ON CONFLICT (id) DO UPDATE SET name = excluded.name, description = excluded.description, "
    "importance = excluded.importance";
constexpr const char* HasChannelSql = "SELECT count(*) FROM channels WHERE id = ?1";
constexpr const char* InsertSql =
    "INSERT INTO notifications (channel, title, text, small_icon, fire_time) VALUES (?1, ?2, ?3, ?4, ?5)";
constexpr const char* CancelDisplayedSql = "DELETE FROM notifications WHERE fire_time <= ?1";
constexpr const char* ChannelsSql = "SELECT id, name, description, importance FROM channels ORDER BY rowid";
constexpr const char* AllSql = "SELECT channel, title, text, small_icon, fire_time FROM notifications ORDER BY id";
constexpr const char* ObjectCountSql = "SELECT count(*) FROM sqlite_schema WHERE name NOT LIKE 'sqlite_%'";
constexpr const char* OurTablesSql =
    "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name IN ('channels', 'notifications')";

} // namespace

std::unique_ptr<Notifications> Notifications::Open(const std::filesystem::path& file, std::string* error) {
    sqlite3* handle = nullptr;
    auto fail = [&](const std::string& why) -> std::unique_ptr<Notifications> {
        if (error) *error = "cannot open the notifications file '" + file.string() + "': " + why;
        sqlite3_close_v2(handle);
        return nullptr;
    };
    std::string why;
    handle = SqliteFile::Open(file, &why);
    if (!handle) return fail(why);
    sqlite3_busy_timeout(handle, 5000);
    // Another program's database is left as it is.
    const auto objects = sqlite::QueryInteger(handle, ObjectCountSql);
    const auto ours = sqlite::QueryInteger(handle, OurTablesSql);
    if (!objects || !ours) return fail(SqliteFile::Describe(handle, file));
    if (*objects > *ours) return fail("the file holds another kind of database");
    if (!sqlite::MakeDurable(handle) || sqlite3_exec(handle, SchemaSql, nullptr, nullptr, nullptr) != SQLITE_OK)
        return fail(SqliteFile::Describe(handle, file));
    for (const char* sql : {UpsertChannelSql, HasChannelSql, InsertSql, CancelDisplayedSql, ChannelsSql, AllSql}) {
        if (!sqlite::Prepare(handle, sql)) return fail("the notification tables have an unexpected layout");
    }
    return std::unique_ptr<Notifications>(new Notifications(handle, file));
}

Notifications* Notifications::Default() { return defaultStore.get(); }

void Notifications::SetDefault(std::unique_ptr<Notifications> store) { defaultStore = std::move(store); }

Notifications::~Notifications() { sqlite3_close_v2(db); }

bool Notifications::RegisterChannel(const NotificationChannel& channel) {
    auto statement = sqlite::Prepare(db, UpsertChannelSql);
    if (!statement || !sqlite::BindText(statement.get(), 1, channel.id) ||
        !sqlite::BindText(statement.get(), 2, channel.name) ||
        !sqlite::BindText(statement.get(), 3, channel.description) ||
        sqlite3_bind_int(statement.get(), 4, channel.importance) != SQLITE_OK)
        return false;
    return sqlite3_step(statement.get()) == SQLITE_DONE;
}

long long Notifications::Send(const LocalNotification& notification) {
    if (!Clock::IsValid(notification.fireTime)) return -1;
    auto has = sqlite::Prepare(db, HasChannelSql);
    if (!has || !sqlite::BindText(has.get(), 1, notification.channelId) || sqlite3_step(has.get()) != SQLITE_ROW ||
        sqlite3_column_int64(has.get(), 0) == 0)
        return -1;
    auto statement = sqlite::Prepare(db, InsertSql);
    if (!statement || !sqlite::BindText(statement.get(), 1, notification.channelId) ||
        !sqlite::BindText(statement.get(), 2, notification.title) ||
        !sqlite::BindText(statement.get(), 3, notification.text) ||
        !sqlite::BindText(statement.get(), 4, notification.smallIcon) ||
        !sqlite::BindText(statement.get(), 5, Clock::Format(notification.fireTime)))
        return -1;
    if (sqlite3_step(statement.get()) != SQLITE_DONE) return -1;
    return sqlite3_last_insert_rowid(db);
}

bool Notifications::CancelAllDisplayed() {
    auto statement = sqlite::Prepare(db, CancelDisplayedSql);
    if (!statement || !sqlite::BindText(statement.get(), 1, Clock::Format(Clock::Now()))) return false;
    return sqlite3_step(statement.get()) == SQLITE_DONE;
}

std::vector<NotificationChannel> Notifications::Channels() const {
    std::vector<NotificationChannel> channels;
    auto statement = sqlite::Prepare(db, ChannelsSql);
    while (statement && sqlite3_step(statement.get()) == SQLITE_ROW) {
        channels.push_back({sqlite::ColumnText(statement.get(), 0), sqlite::ColumnText(statement.get(), 1),
                            sqlite::ColumnText(statement.get(), 2), sqlite3_column_int(statement.get(), 3)});
    }
    return channels;
}

std::vector<LocalNotification> Notifications::All() const {
    std::vector<LocalNotification> all;
    auto statement = sqlite::Prepare(db, AllSql);
    while (statement && sqlite3_step(statement.get()) == SQLITE_ROW) {
        // A row whose time does not read back (written by hand) counts as displayed long ago.
        const auto fireTime = Clock::Parse(sqlite::ColumnText(statement.get(), 4));
        all.push_back({sqlite::ColumnText(statement.get(), 0), sqlite::ColumnText(statement.get(), 1),
                       sqlite::ColumnText(statement.get(), 2), sqlite::ColumnText(statement.get(), 3),
                       fireTime.value_or(LocalDateTime{1, 1, 1, 0, 0, 0})});
    }
    return all;
}

std::vector<LocalNotification> Notifications::Scheduled() const {
    std::vector<LocalNotification> scheduled = All();
    const LocalDateTime now = Clock::Now();
    std::erase_if(scheduled, [&](const LocalNotification& n) { return Clock::SecondsBetween(now, n.fireTime) <= 0; });
    return scheduled;
}

} // namespace platform
