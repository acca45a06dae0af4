/*
 * Stores JSON documents in one SQLite table and tells listeners about changes later, from a queue.
 * Open checks the file before it changes anything and hands out an object that owns the
 * connection. Set and Delete write at once and, on success, queue one delivery for each listener
 * of that path; Listen and QueryDescending queue work as well. DeliverPending is the one place
 * that runs this work, reading the database at that moment. Failures in storage or callbacks go to
 * Report, and a failed query still calls its callback, with nullopt.
 */
#include "platform/DocumentDatabase.h"

#include <iostream>
#include <utility>

#include <sqlite3.h>

#include "platform/Sqlite.h"
#include "platform/SqliteFile.h"

namespace platform {

namespace {

constexpr std::size_t MaxPathBytes = 1500;

// Destroyed or replaced databases take their listeners and queued work with them, so pointers from
// Default must not be kept across SetDefault.
std::unique_ptr<DocumentDatabase> defaultDatabase;

using namespace sqlite;

// The SQL texts are all constants; every value reaches SQLite through a bound parameter.
constexpr const char* SchemaSql =
    "CREATE TABLE IF NOT EXISTS documents ("
    "collection TEXT NOT NULL, id TEXT NOT NULL, data TEXT NOT NULL, "
    "PRIMARY KEY (collection, id))";
// An upsert keeps the row (and its rowid), so a rewritten document keeps its insertion rank.
constexpr const char* UpsertSql =
    "INSERT INTO documents (collection, id, data) VALUES (?1, ?2, ?3) "
    "ON CONFLICT (collection, id) DO UPDATE SET data = excluded.data";
constexpr const char* DeleteSql = "DELETE FROM documents WHERE collection = ?1 AND id = ?2";
constexpr const char* SelectSql = "SELECT data FROM documents WHERE collection = ?1 AND id = ?2";
// `IS NULL` gives 0 for documents that have the field and 1 for the others, which puts the latter
// last; a field holding JSON null counts as absent. Scores 5, none, 9, 5 come out as 9, 5, 5,
// none, with the two fives in rowid order. A document deleted and stored again gets a new rowid
// and loses its old rank.
constexpr const char* QuerySql =
    "SELECT id, data FROM documents WHERE collection = ?1 "
    "ORDER BY json_extract(data, ?2) IS NULL, json_extract(data, ?2) DESC, rowid ASC LIMIT ?3";

bool IsValidSegment(const std::string& segment) {
    return !segment.empty() && segment.size() <= MaxPathBytes && segment.find('/') == std::string::npos &&
           segment.find('\0') == std::string::npos;
}

// Compares plain ASCII ranges, so the result does not depend on the locale. RunQuery relies on
// this check before it builds a JSON path from the name.
bool IsPlainIdentifier(const std::string& name) {
    if (name.empty()) return false;
    auto isLetter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; };
    if (!isLetter(name[0])) return false;
    for (char c : name) {
        if (!isLetter(c) && !(c >= '0' && c <= '9')) return false;
    }
    return true;
}

// Only call with a path that passed IsValidPath.
std::pair<std::string, std::string> SplitPath(const std::string& path) {
    std::size_t slash = path.find('/');
    return {path.substr(0, slash), path.substr(slash + 1)};
}

// Parsing without exceptions yields a discarded value for broken text. Valid JSON that is not an
// object, such as an array or a number, is refused too.
std::optional<nlohmann::ordered_json> ParseObject(const std::string& text) {
    auto parsed = nlohmann::ordered_json::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) return std::nullopt;
    return parsed;
}

// Rethrowing is the way to look inside an exception_ptr; something thrown that is not a
// std::exception has no text to show.
std::string DescribeException(std::exception_ptr thrown) {
    try {
        std::rethrow_exception(std::move(thrown));
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

} // namespace

std::unique_ptr<DocumentDatabase> DocumentDatabase::Open(const std::filesystem::path& file, std::string* error) {
    sqlite3* handle = nullptr;
    // The handle is captured by reference, so this closes whatever is open at the time of the
    // failure; closing a null handle does nothing.
    auto fail = [&](const std::string& why) -> std::unique_ptr<DocumentDatabase> {
        if (error) *error = "cannot open document database '" + file.string() + "': " + why;
        sqlite3_close_v2(handle);
        return nullptr;
    };
    // The description is built before `fail` runs and closes the handle it is read from.
    auto failure = [&] { return fail(SqliteFile::Describe(handle, file)); };

    std::string why;
    handle = SqliteFile::Open(file, &why);
    if (!handle) return fail(why);
    // Waits up to five seconds for another connection's lock before a statement fails as busy.
    sqlite3_busy_timeout(handle, 5000);
    // SQLite may fall back to read-only access when it cannot write the file, so this is caught
    // here and not at the first Set.
    if (sqlite3_db_readonly(handle, "main") == 1) return fail("the file is read-only");

    // Look before writing anything: a file that is not a database, or another program's
    // database, must be left exactly as it is.
    auto objectCount = QueryInteger(handle, "SELECT count(*) FROM sqlite_schema");
    if (!objectCount) return failure();
    auto hasTable = QueryInteger(handle, "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = 'documents'");
    if (!hasTable) return failure();
    // A new, empty file has no objects and passes; a file with objects but no documents table is
    // refused.
    if (*hasTable == 0 && *objectCount > 0) return fail("the file holds another kind of database");
    // Every statement must fit the table as it is: its columns, the key the upsert relies on, a rowid.
    if (*hasTable > 0) {
        // Preparing compiles a statement without running it, so missing columns or a missing key
        // show up while no row is touched.
        for (const char* sql : {UpsertSql, DeleteSql, SelectSql, QuerySql}) {
            if (!Prepare(handle, sql)) return fail("the documents table has an unexpected layout");
        }
    }

    // A committed write must be on disk when Set returns.
    if (!MakeDurable(handle)) return failure();
    if (!Execute(handle, SchemaSql)) return failure();

    return std::unique_ptr<DocumentDatabase>(new DocumentDatabase(handle, file));
}

DocumentDatabase* DocumentDatabase::Default() {
    return defaultDatabase.get();
}

void DocumentDatabase::SetDefault(std::unique_ptr<DocumentDatabase> database) {
    defaultDatabase = std::move(database);
}

DocumentDatabase::~DocumentDatabase() {
    sqlite3_close_v2(db);
}

bool DocumentDatabase::Set(const std::string& path, const nlohmann::ordered_json& document) {
    if (!IsValidPath(path) || !document.is_object()) return false;
    std::string text;
    try {
        // dump throws when a string in the document is not valid UTF-8; the old row then stays as
        // it was.
        text = document.dump();
    } catch (const nlohmann::json::exception& e) {
        Report("document database: cannot store '" + path + "': " + e.what());
        return false;
    }
    auto [collection, id] = SplitPath(path);
    Statement statement = Prepare(db, UpsertSql);
    // No transaction is opened around the statement, so SQLITE_DONE means the write is committed.
    // Listeners are queued only after that.
    if (!statement || !BindText(statement.get(), 1, collection) || !BindText(statement.get(), 2, id) ||
        !BindText(statement.get(), 3, text) || sqlite3_step(statement.get()) != SQLITE_DONE) {
        Report("document database: cannot write '" + path + "': " + SqliteFile::Describe(db, file));
        return false;
    }
    QueueDeliveries(path);
    return true;
}

// Deleting a missing document also ends in SQLITE_DONE, so its listeners are queued in that case
// too.
bool DocumentDatabase::Delete(const std::string& path) {
    if (!IsValidPath(path)) return false;
    auto [collection, id] = SplitPath(path);
    Statement statement = Prepare(db, DeleteSql);
    if (!statement || !BindText(statement.get(), 1, collection) || !BindText(statement.get(), 2, id) ||
        sqlite3_step(statement.get()) != SQLITE_DONE) {
        Report("document database: cannot delete '" + path + "': " + SqliteFile::Describe(db, file));
        return false;
    }
    QueueDeliveries(path);
    return true;
}

std::optional<nlohmann::ordered_json> DocumentDatabase::Get(const std::string& path) const {
    std::optional<nlohmann::ordered_json> document;
    if (!IsValidPath(path) || !Read(path, document)) return std::nullopt;
    return document;
}

// Ids start at 1 because 0 means a refused listener here and a query in the work queue. The
// callback is held by shared_ptr, so the copy made in DeliverPending keeps it alive even if it
// removes itself. The queued work gives the new listener its first snapshot.
std::uint64_t DocumentDatabase::Listen(const std::string& path, Listener listener) {
    if (!IsValidPath(path) || !listener) return 0;
    std::uint64_t id = nextListenerId++;
    listeners.emplace(id, ListenerEntry{path, std::make_shared<Listener>(std::move(listener))});
    pending.push_back(PendingWork{id, {}, {}, 0, {}});
    return id;
}

void DocumentDatabase::RemoveListener(std::uint64_t id) {
    // Queued work for this id stays in the queue, and DeliverPending skips it when the lookup
    // fails. Since ids count up and are not handed out again, old work cannot reach a newer
    // listener.
    listeners.erase(id);
}

// The names and the limit are checked only when the query runs, so a bad name reaches the caller
// through the callback. An empty callback queues nothing.
void DocumentDatabase::QueryDescending(const std::string& collection, const std::string& field, int limit,
                                       QueryCallback done) {
    if (!done) return;
    pending.push_back(PendingWork{0, collection, field, limit, std::move(done)});
}

std::size_t DocumentDatabase::DeliverPending() {
    // Work queued by the callbacks below lands in the fresh queue and waits for the next call.
    std::deque<PendingWork> batch;
    // The loop walks its own batch, so callbacks can add to `pending` without upsetting it, and a
    // callback that queues more work each time cannot keep this call from ending.
    batch.swap(pending);
    std::size_t ran = 0;
    for (const PendingWork& work : batch) {
        if (work.listenerId == 0) {
            CompleteQuery(work);
            ++ran;
            continue;
        }
        auto found = listeners.find(work.listenerId);
        // The listener was removed after its work was queued, possibly by an earlier callback in
        // this same batch.
        if (found == listeners.end()) continue;
        // A copy, because the callback may remove its own entry.
        ListenerEntry entry = found->second;
        if (Deliver(entry)) ++ran;
    }
    return ran;
}

// Exactly one slash with text on both sides: "a/b" passes, while "a", "/b", "a/" and "a/b/c" do
// not. SplitPath depends on this, and the size limit covers the whole path in bytes.
bool DocumentDatabase::IsValidPath(const std::string& path) {
    if (path.size() > MaxPathBytes || path.find('\0') != std::string::npos) return false;
    std::size_t slash = path.find('/');
    if (slash == std::string::npos || slash == 0 || slash + 1 == path.size()) return false;
    return path.find('/', slash + 1) == std::string::npos;
}

void DocumentDatabase::WriteToStderr(const std::string& message) {
    std::cerr << message << '\n';
}

// Repeated writes are not merged: two Sets of one path before the next DeliverPending queue two
// deliveries, and both show the second value.
void DocumentDatabase::QueueDeliveries(const std::string& path) {
    for (const auto& [id, entry] : listeners) {
        if (entry.path == path) pending.push_back(PendingWork{id, {}, {}, 0, {}});
    }
}

// An exception from the listener is reported and still counts as delivered, so one bad listener
// does not stop the rest of the batch.
bool DocumentDatabase::Deliver(const ListenerEntry& entry) {
    std::optional<nlohmann::ordered_json> document;
    if (!Read(entry.path, document)) return false;
    DocumentSnapshot snapshot;
    snapshot.path = entry.path;
    if (document) {
        snapshot.exists = true;
        snapshot.data = std::move(*document);
    }
    try {
        (*entry.listener)(snapshot);
    } catch (...) {
        Report("document database: listener of '" + entry.path + "' threw: " +
               DescribeException(std::current_exception()));
    }
    return true;
}

bool DocumentDatabase::Read(const std::string& path, std::optional<nlohmann::ordered_json>& document) const {
    document.reset();
    auto [collection, id] = SplitPath(path);
    Statement statement = Prepare(db, SelectSql);
    if (!statement || !BindText(statement.get(), 1, collection) || !BindText(statement.get(), 2, id)) {
        Report("document database: cannot read '" + path + "': " + SqliteFile::Describe(db, file));
        return false;
    }
    int rc = sqlite3_step(statement.get());
    // No row is a successful read of a missing document: true is returned and `document` stays
    // empty.
    if (rc == SQLITE_DONE) return true;
    if (rc != SQLITE_ROW) {
        Report("document database: cannot read '" + path + "': " + SqliteFile::Describe(db, file));
        return false;
    }
    document = ParseObject(ColumnText(statement.get(), 0));
    if (!document) {
        Report("document database: '" + path + "' holds unreadable data");
        return false;
    }
    return true;
}

void DocumentDatabase::CompleteQuery(const PendingWork& work) {
    // The result is passed on even when the query failed, so the callback hears about each query
    // that is run.
    auto result = RunQuery(work);
    try {
        work.done(std::move(result));
    } catch (...) {
        Report("document database: query callback for '" + work.collection + "' threw: " +
               DescribeException(std::current_exception()));
    }
}

std::optional<std::vector<DocumentSnapshot>> DocumentDatabase::RunQuery(const PendingWork& work) const {
    // The name becomes part of a JSON path below, "score" giving "$.score". A dot or bracket in it
    // would be read as path syntax and reach into nested values.
    if (!IsPlainIdentifier(work.field)) {
        Report("document database: refused query field name '" + work.field + "'");
        return std::nullopt;
    }
    if (!IsValidSegment(work.collection)) {
        Report("document database: refused query collection '" + work.collection + "'");
        return std::nullopt;
    }
    std::vector<DocumentSnapshot> documents;
    // Zero or less gives an empty list, not a failure. It must not reach SQLite, where a negative
    // LIMIT means no limit.
    if (work.limit <= 0) return documents;

    Statement statement = Prepare(db, QuerySql);
    if (!statement || !BindText(statement.get(), 1, work.collection) ||
        !BindText(statement.get(), 2, "$." + work.field) ||
        sqlite3_bind_int(statement.get(), 3, work.limit) != SQLITE_OK) {
        Report("document database: query on '" + work.collection + "' failed: " + SqliteFile::Describe(db, file));
        return std::nullopt;
    }
    int rc;
    while ((rc = sqlite3_step(statement.get())) == SQLITE_ROW) {
        DocumentSnapshot snapshot;
        snapshot.path = work.collection + "/" + ColumnText(statement.get(), 0);
        auto document = ParseObject(ColumnText(statement.get(), 1));
        if (!document) {
            Report("document database: '" + snapshot.path + "' holds unreadable data");
            // One unreadable row fails the whole query, so the caller never mistakes a list with
            // gaps for a full one.
            return std::nullopt;
        }
        snapshot.exists = true;
        snapshot.data = std::move(*document);
        documents.push_back(std::move(snapshot));
    }
    // The loop also ends on an error partway through; the rows gathered so far are then dropped.
    if (rc != SQLITE_DONE) {
        Report("document database: query on '" + work.collection + "' failed: " + SqliteFile::Describe(db, file));
        return std::nullopt;
    }
    return documents;
}

void DocumentDatabase::Report(const std::string& message) const {
    // With an empty hook, messages are dropped silently.
    if (onError) onError(message);
}

} // namespace platform
