#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

struct sqlite3;

namespace platform {

struct DocumentSnapshot {
    std::string path;
    bool exists = false;
    nlohmann::ordered_json data = nlohmann::ordered_json::object(); // empty when !exists
};

// The players' cloud documents ("<collection>/<document id>" -> JSON object), kept in one
// SQLite file so they survive a restart. Single-threaded: the main loop owns it and calls
// DeliverPending once per frame; listeners and query callbacks run only from there.
class DocumentDatabase {
public:
    using ErrorHook = std::function<void(const std::string&)>;
    using Listener = std::function<void(const DocumentSnapshot&)>;
    using QueryCallback = std::function<void(std::optional<std::vector<DocumentSnapshot>>)>; // nullopt = failed

    // Storage failures, unreadable rows and exceptions thrown by callbacks end up here.
    ErrorHook onError = WriteToStderr;

private:
    struct ListenerEntry {
        std::string path;
        std::shared_ptr<Listener> listener;
    };
    struct PendingWork {
        std::uint64_t listenerId = 0; // 0: a query completion
        std::string collection;
        std::string field;
        int limit = 0;
        QueryCallback done;
    };

    sqlite3* db = nullptr;
    std::filesystem::path file;
    std::uint64_t nextListenerId = 1;
    std::map<std::uint64_t, ListenerEntry> listeners; // ordered by id, so by registration
    std::deque<PendingWork> pending;

public:
    // Opens (creating when missing, mode 0600) the database file; on failure returns nullptr and
    // sets *error. A file that is not one of our databases, or whose documents table does not
    // fit every statement (columns, key), is refused and left untouched.
    static std::unique_ptr<DocumentDatabase> Open(const std::filesystem::path& file, std::string* error);
    // The process-wide database the game talks to (the app opens "documents.sqlite" in the data
    // folder); nullptr until set. Setting another one closes the previous one with its listeners.
    static DocumentDatabase* Default();
    static void SetDefault(std::unique_ptr<DocumentDatabase> database);
    ~DocumentDatabase();
    DocumentDatabase(const DocumentDatabase&) = delete;
    DocumentDatabase& operator=(const DocumentDatabase&) = delete;

    // Whole-document replace (no merge); the document must be a JSON object. True once committed.
    bool Set(const std::string& path, const nlohmann::ordered_json& document);
    // True once committed, also when there was no such document.
    bool Delete(const std::string& path);
    // A direct read, for tests and tools; nullopt when missing (or unreadable).
    std::optional<nlohmann::ordered_json> Get(const std::string& path) const;

    // 0 when the path is refused. The first delivery is the document as it stands, then one
    // per Set/Delete of the path; every delivery reads the document when it is delivered.
    // A delivery whose read fails is reported and dropped, never passed on as a missing
    // document; the listener hears again at the next Set/Delete of the path.
    std::uint64_t Listen(const std::string& path, Listener listener);
    void RemoveListener(std::uint64_t id);

    // Documents of `collection`, by `field` descending, ties in insertion order, documents
    // without the field last. Fails (nullopt) when `field` is not a plain identifier.
    void QueryDescending(const std::string& collection, const std::string& field, int limit, QueryCallback done);

    // Runs the deliveries and query completions queued before this call, in queue order;
    // work they queue waits for the next call. Returns how many ran (dropped deliveries do not count).
    std::size_t DeliverPending();

    static bool IsValidPath(const std::string& path);

    static void WriteToStderr(const std::string& message);

private:
    DocumentDatabase(sqlite3* handle, std::filesystem::path path) : db(handle), file(std::move(path)) {}

    void QueueDeliveries(const std::string& path);
    bool Deliver(const ListenerEntry& entry); // false when the read failed and nothing was delivered
    // For a valid path. False (reported) when the row cannot be read; else `document` is
    // nullopt when the document is missing.
    bool Read(const std::string& path, std::optional<nlohmann::ordered_json>& document) const;
    void CompleteQuery(const PendingWork& work);
    std::optional<std::vector<DocumentSnapshot>> RunQuery(const PendingWork& work) const;
    void Report(const std::string& message) const;
};

} // namespace platform
