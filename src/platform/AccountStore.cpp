/*
 * Keeps accounts, password hashes and session token hashes in two tables of one SQLite database.
 * Open checks the file, creates absent tables and test-compiles the fixed statements before it
 * hands out a store that owns the connection. From then on a call prepares one of those
 * statements, binds its values and steps it once, so no statement is carried from one call to the
 * next. Reported failures go through Fail, which writes the shared lastError text.
 */
#include "platform/AccountStore.h"

#include <initializer_list>

#include "platform/Sqlite.h"
#include "platform/SqliteFile.h"

namespace platform {

namespace {

using namespace sqlite;

// email_key is UNIQUE but may be NULL. SQLite counts NULLs as distinct, so any number of accounts
// without an address can coexist, while a given key belongs to one account at most.
constexpr const char* UsersSchemaSql =
    "CREATE TABLE IF NOT EXISTS users ("
    "id TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, email TEXT NOT NULL DEFAULT '', "
    "email_key TEXT UNIQUE, password_hash TEXT, provider TEXT NOT NULL DEFAULT '', "
    "display_name TEXT NOT NULL DEFAULT '')";
constexpr const char* SessionsSchemaSql =
    "CREATE TABLE IF NOT EXISTS sessions (token_hash TEXT PRIMARY KEY NOT NULL, user_id TEXT NOT NULL)";
constexpr const char* FindByIdSql = "SELECT id, kind, email, provider, display_name FROM users WHERE id = ?1";
constexpr const char* FindByEmailSql = "SELECT id, kind, email, provider, display_name FROM users WHERE email_key = ?1";
constexpr const char* PasswordSql = "SELECT password_hash FROM users WHERE id = ?1";
constexpr const char* InsertSql =
    "INSERT INTO users (id, kind, email, email_key, password_hash, provider, display_name) "
    "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)";
// The ignored case is an id already present: email_key is always NULL here, so it cannot clash.
// The stored row keeps its old display name and other values.
constexpr const char* InsertIfMissingSql =
    "INSERT OR IGNORE INTO users (id, kind, email, email_key, password_hash, provider, display_name) "
    "VALUES (?1, ?2, ?3, NULL, NULL, ?4, ?5)";
constexpr const char* RenameSql = "UPDATE users SET display_name = ?2 WHERE id = ?1";
constexpr const char* AddSessionSql = "INSERT OR REPLACE INTO sessions (token_hash, user_id) VALUES (?1, ?2)";
constexpr const char* DeleteSessionSql = "DELETE FROM sessions WHERE token_hash = ?1";
constexpr const char* SessionSql = "SELECT user_id FROM sessions WHERE token_hash = ?1";

// For writes, which return no rows: SQLITE_DONE is the one good end, so a constraint clash and a
// busy database both give false.
bool Run(sqlite3_stmt* statement) { return sqlite3_step(statement) == SQLITE_DONE; }

} // namespace

std::unique_ptr<AccountStore> AccountStore::Open(const std::filesystem::path& file, std::string* error) {
    sqlite3* handle = nullptr;
    // Captures handle by reference, so it closes whatever is open by then; sqlite3_close_v2 does
    // nothing with a null handle, which covers a failed open.
    auto fail = [&](const std::string& why) -> std::unique_ptr<AccountStore> {
        if (error) *error = "cannot open account store '" + file.string() + "': " + why;
        sqlite3_close_v2(handle);
        return nullptr;
    };
    // The description is built from the handle before fail closes it.
    auto failure = [&] { return fail(SqliteFile::Describe(handle, file)); };
    std::string why;
    handle = SqliteFile::Open(file, &why);
    if (!handle) return fail(why);
    // Waits up to 5000 ms for another connection's lock before a statement gives up as busy.
    sqlite3_busy_timeout(handle, 5000);
    if (sqlite3_db_readonly(handle, "main") == 1) return fail("the file is read-only");

    // Look before writing anything: another program's database is left exactly as it is.
    auto objectCount = QueryInteger(handle, "SELECT count(*) FROM sqlite_schema");
    if (!objectCount) return failure();
    auto ours = QueryInteger(handle,
                             "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name IN ('users', 'sessions')");
    if (!ours) return failure();
    // An empty database has 0 objects and passes; one with 3 foreign tables gives ours 0 and
    // objectCount 3 and is refused. A single table named users or sessions is enough to go on.
    if (*ours == 0 && *objectCount > 0) return fail("the file holds another kind of database");

    if (!MakeDurable(handle)) return failure();
    if (!Execute(handle, UsersSchemaSql) || !Execute(handle, SessionsSchemaSql)) return failure();
    // Every statement must fit the tables as they are.
    for (const char* sql : {FindByIdSql, FindByEmailSql, PasswordSql, InsertSql, InsertIfMissingSql, RenameSql,
                            AddSessionSql, DeleteSessionSql, SessionSql}) {
        // IF NOT EXISTS leaves an existing table unchanged, so a users table lacking, say,
        // email_key is caught here: compiling fails on the unknown column, and nothing is run.
        if (!Prepare(handle, sql)) return fail("the account tables have an unexpected layout");
    }
    return std::unique_ptr<AccountStore>(new AccountStore(handle, file));
}

AccountStore::~AccountStore() { sqlite3_close_v2(db); }

// Returns false so that bool methods can end with it. Later successes do not clear lastError, so
// it is meaningful only right after a reported failure.
bool AccountStore::Fail(const std::string& what) {
    lastError = "account store " + path.string() + ": cannot " + what + ": " + SqliteFile::Describe(db, path);
    return false;
}

// sql must take one text parameter and yield its columns in StoredAccount's field order, as the
// result is filled by position.
std::optional<StoredAccount> AccountStore::FindOne(const char* sql, const std::string& key) {
    Statement statement = Prepare(db, sql);
    if (!statement || !BindText(statement.get(), 1, key)) {
        Fail("read an account");
        return std::nullopt;
    }
    const int rc = sqlite3_step(statement.get());
    // No such row is an ordinary answer: lastError stays as it was, unlike the failures around it.
    if (rc == SQLITE_DONE) return std::nullopt;
    if (rc != SQLITE_ROW) {
        Fail("read an account");
        return std::nullopt;
    }
    sqlite3_stmt* row = statement.get();
    return StoredAccount{ColumnText(row, 0), ColumnText(row, 1), ColumnText(row, 2), ColumnText(row, 3),
                         ColumnText(row, 4)};
}

std::optional<StoredAccount> AccountStore::FindById(const std::string& id) { return FindOne(FindByIdSql, id); }

std::optional<StoredAccount> AccountStore::FindByEmailKey(const std::string& emailKey) {
    return FindOne(FindByEmailSql, emailKey);
}

std::optional<std::string> AccountStore::PasswordHashOf(const std::string& id) {
    Statement statement = Prepare(db, PasswordSql);
    if (!statement || !BindText(statement.get(), 1, id)) {
        Fail("read an account");
        return std::nullopt;
    }
    // An account without a password has NULL here and gives nullopt, just as an unknown id does.
    if (sqlite3_step(statement.get()) != SQLITE_ROW || sqlite3_column_type(statement.get(), 0) == SQLITE_NULL)
        return std::nullopt;
    return ColumnText(statement.get(), 0);
}

bool AccountStore::Insert(const StoredAccount& account, const std::string& emailKey, const std::string& passwordHash) {
    Statement statement = Prepare(db, InsertSql);
    if (!statement) return Fail("add an account");
    sqlite3_stmt* s = statement.get();
    bool bound = BindText(s, 1, account.id) && BindText(s, 2, account.kind) && BindText(s, 3, account.email) &&
                 BindText(s, 6, account.provider) && BindText(s, 7, account.displayName);
    // An empty key must become NULL: stored as '' it would count as a value, and the second
    // account without an address would break the UNIQUE rule.
    bound = bound && (emailKey.empty() ? sqlite3_bind_null(s, 4) == SQLITE_OK : BindText(s, 4, emailKey));
    bound = bound && (passwordHash.empty() ? sqlite3_bind_null(s, 5) == SQLITE_OK : BindText(s, 5, passwordHash));
    if (!bound || !Run(s)) return Fail("add an account");
    return true;
}

bool AccountStore::InsertIfMissing(const StoredAccount& account) {
    Statement statement = Prepare(db, InsertIfMissingSql);
    sqlite3_stmt* s = statement.get();
    if (!s || !BindText(s, 1, account.id) || !BindText(s, 2, account.kind) || !BindText(s, 3, account.email) ||
        !BindText(s, 4, account.provider) || !BindText(s, 5, account.displayName) || !Run(s))
        return Fail("add an account");
    return true;
}

// An id that matches no row still ends in SQLITE_DONE, so true means the statement ran, not that a
// name changed.
bool AccountStore::SetDisplayName(const std::string& id, const std::string& displayName) {
    Statement statement = Prepare(db, RenameSql);
    sqlite3_stmt* s = statement.get();
    if (!s || !BindText(s, 1, id) || !BindText(s, 2, displayName) || !Run(s)) return Fail("rename an account");
    return true;
}

// A hash already present is moved to userId instead of failing, because the statement replaces on
// a clash.
bool AccountStore::AddSession(const std::string& tokenHash, const std::string& userId) {
    Statement statement = Prepare(db, AddSessionSql);
    sqlite3_stmt* s = statement.get();
    if (!s || !BindText(s, 1, tokenHash) || !BindText(s, 2, userId) || !Run(s)) return Fail("keep the session");
    return true;
}

// Deleting a hash that is not there also gives true.
bool AccountStore::DeleteSession(const std::string& tokenHash) {
    Statement statement = Prepare(db, DeleteSessionSql);
    sqlite3_stmt* s = statement.get();
    if (!s || !BindText(s, 1, tokenHash) || !Run(s)) return Fail("end the session");
    return true;
}

std::optional<std::string> AccountStore::SessionUser(const std::string& tokenHash) {
    Statement statement = Prepare(db, SessionSql);
    if (!statement || !BindText(statement.get(), 1, tokenHash)) {
        Fail("read the session");
        return std::nullopt;
    }
    const int rc = sqlite3_step(statement.get());
    if (rc == SQLITE_ROW) return ColumnText(statement.get(), 0);
    if (rc != SQLITE_DONE) Fail("read the session");
    return std::nullopt;
}

} // namespace platform
