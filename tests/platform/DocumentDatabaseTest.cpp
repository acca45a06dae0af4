/*
 * Exercises a document store kept in one SQLite file: reads and writes, listeners, ranked queries,
 * reopening, refusal of unsuitable files, file modes and disk errors. Writes take effect at once,
 * but listener and query callbacks wait in a queue until DeliverPending runs them, so tests queue
 * work, pump the queue, and compare its count with what the callbacks saw. The fixture gives each
 * test its own folder and gathers reported errors in a vector. Some tests open the same file
 * directly through SQLite to prepare, damage or inspect it. Disk errors come from a wrapper that
 * must be registered before the database is opened.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

#include <sys/stat.h>
#include <unistd.h>

#include <sqlite3.h>

#include "platform/DocumentDatabase.h"
#include "support/FileAccess.h"

namespace {

using nlohmann::ordered_json;
using platform::DocumentDatabase;
using platform::DocumentSnapshot;
using Snapshots = std::vector<DocumentSnapshot>;
using QueryResult = std::optional<Snapshots>;

// SQLite's own file system, whose writes fail with a given code (SQLITE_FULL, as the system's
// file system gives on a full disk) while it is failing: the errors come up through SQLite as a
// real disk's would.
class FailingDisk {
public:
    // Starts from a copy of the default file system's table and replaces its name, file size,
    // context and open function, so the remaining entries, such as deleting a file or reading the
    // time, stay the real ones.
    FailingDisk() {
        real = sqlite3_vfs_find(nullptr);
        vfs = *real;
        vfs.zName = "gorvo-failing-disk";
        // SQLite allocates this many bytes for each open file. The wrapper's header and the real
        // file system's own state share that one block.
        vfs.szOsFile = static_cast<int>(sizeof(File)) + real->szOsFile;
        vfs.pAppData = this;
        vfs.xOpen = OpenFile;
        // Version 3 of the method table includes the shared-memory and memory-mapping entries.
        // SQLite needs the shared-memory ones for its write-ahead log between connections.
        methods = {3,         Close,         Read,         Write,           Truncate,   Sync,
                   FileSize,  Lock,          Unlock,       CheckReserved,   Control,    SectorSize,
                   Device,    ShmMap,        ShmLock,      ShmBarrier,      ShmUnmap,   Fetch,
                   Unfetch};
        // The 1 makes this the default file system, so a database opened afterwards goes through
        // it without naming it. Connections opened earlier keep the one they started with.
        sqlite3_vfs_register(&vfs, 1);
        current = this;
    }
    // Databases opened through this object must be closed first, because their files point at its
    // method table.
    ~FailingDisk() {
        sqlite3_vfs_unregister(&vfs);
        current = nullptr;
    }
    FailingDisk(const FailingDisk&) = delete;
    FailingDisk& operator=(const FailingDisk&) = delete;

    // Holds until Heal is called. Only writes and truncations look at the code, so what was stored
    // before can still be read while the disk is failing.
    void Fail(int code) { failCode = code; }
    void Heal() { failCode = SQLITE_OK; }

private:
    // base must stay the first member: SQLite passes a sqlite3_file pointer, and the methods cast
    // it back to File.
    struct File {
        sqlite3_file base;
        sqlite3_file* real;
    };
    // File methods receive only the file and no context pointer, so they reach the active object
    // through this static. That allows one FailingDisk at a time.
    static inline FailingDisk* current = nullptr;
    sqlite3_vfs* real = nullptr;
    sqlite3_vfs vfs{};
    sqlite3_io_methods methods{};
    int failCode = SQLITE_OK;

    static sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }
    static int OpenFile(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
        auto* file = reinterpret_cast<File*>(f);
        // file + 1 is the first byte after the header, where szOsFile reserved room for the real
        // file's state.
        file->real = reinterpret_cast<sqlite3_file*>(file + 1);
        int rc = current->real->xOpen(current->real, name, file->real, flags, outFlags);
        // SQLite calls xClose whenever pMethods is set, even after a failed open. Copying the real
        // file's choice of null or set keeps each close matched to a file that needs it.
        file->base.pMethods = file->real->pMethods ? &current->methods : nullptr;
        return rc;
    }
    static int Close(sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); }
    static int Read(sqlite3_file* f, void* p, int n, sqlite3_int64 at) { return Real(f)->pMethods->xRead(Real(f), p, n, at); }
    static int Write(sqlite3_file* f, const void* p, int n, sqlite3_int64 at) {
        // Returns before the real file is touched, so a failed write leaves its bytes as they
        // were.
        if (current->failCode != SQLITE_OK) return current->failCode;
        return Real(f)->pMethods->xWrite(Real(f), p, n, at);
    }
    static int Truncate(sqlite3_file* f, sqlite3_int64 size) {
        if (current->failCode != SQLITE_OK) return current->failCode;
        return Real(f)->pMethods->xTruncate(Real(f), size);
    }
    static int Sync(sqlite3_file* f, int flags) { return Real(f)->pMethods->xSync(Real(f), flags); }
    static int FileSize(sqlite3_file* f, sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); }
    static int Lock(sqlite3_file* f, int level) { return Real(f)->pMethods->xLock(Real(f), level); }
    static int Unlock(sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); }
    static int CheckReserved(sqlite3_file* f, int* out) { return Real(f)->pMethods->xCheckReservedLock(Real(f), out); }
    static int Control(sqlite3_file* f, int op, void* arg) { return Real(f)->pMethods->xFileControl(Real(f), op, arg); }
    static int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
    static int Device(sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); }
    static int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** p) {
        return Real(f)->pMethods->xShmMap(Real(f), region, size, extend, p);
    }
    static int ShmLock(sqlite3_file* f, int offset, int n, int flags) { return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags); }
    static void ShmBarrier(sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); }
    static int ShmUnmap(sqlite3_file* f, int drop) { return Real(f)->pMethods->xShmUnmap(Real(f), drop); }
    static int Fetch(sqlite3_file* f, sqlite3_int64 at, int n, void** p) { return Real(f)->pMethods->xFetch(Real(f), at, n, p); }
    static int Unfetch(sqlite3_file* f, sqlite3_int64 at, void* p) { return Real(f)->pMethods->xUnfetch(Real(f), at, p); }
};

class DocumentDatabaseTest : public ::testing::Test {
protected:
    std::filesystem::path folder;
    std::filesystem::path file;
    std::vector<std::string> errors;

    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "_" + info->name() + "_" + std::to_string(getpid());
        for (char& c : name) {
            // The names of parameterized tests contain slashes, which would turn the folder name
            // into a nested path.
            if (c == '/') c = '_';
        }
        folder = std::filesystem::temp_directory_path() / ("gorvo_documents_" + name);
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        file = folder / "documents.db";
    }

    void TearDown() override { std::filesystem::remove_all(folder); }

    // Opens whatever file currently names, which several tests change first. Errors while opening
    // come back through the string, because onError is attached only afterwards. The handler
    // captures the fixture, so the database must not outlive it. A failed open is recorded but
    // still returns null, so callers assert on the result.
    std::unique_ptr<DocumentDatabase> OpenDatabase() {
        std::string error;
        auto database = DocumentDatabase::Open(file, &error);
        EXPECT_NE(database, nullptr) << error;
        if (database) database->onError = [this](const std::string& message) { errors.push_back(message); };
        return database;
    }

    // Runs one query to completion and returns what the callback got.
    static QueryResult Query(DocumentDatabase& database, const std::string& collection, const std::string& field,
                             int limit) {
        // Stays nullopt when the query fails, which differs from an empty list for a query that
        // matched nothing.
        QueryResult result;
        bool called = false;
        database.QueryDescending(collection, field, limit, [&](QueryResult got) {
            called = true;
            result = std::move(got);
        });
        EXPECT_FALSE(called);
        // Exactly one delivery is expected, so the queue must be empty when Query is called. Work
        // left over from earlier steps would raise the count and fail the test.
        EXPECT_EQ(database.DeliverPending(), 1u);
        EXPECT_TRUE(called);
        return result;
    }

    std::string FileBytes(const std::filesystem::path& path) const {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    static std::vector<std::string> Paths(const Snapshots& snapshots) {
        std::vector<std::string> paths;
        for (const auto& snapshot : snapshots) paths.push_back(snapshot.path);
        return paths;
    }
};

TEST_F(DocumentDatabaseTest, SetAndGetRoundTripKeepsFieldOrder) {
    auto database = OpenDatabase();
    ASSERT_TRUE(database);
    ordered_json document = ordered_json::parse(
        R"({"zeta":1,"alpha":"Grüße","mid":{"b":2.5,"a":[3,1,2]},"flag":true,"none":null})");
    ASSERT_TRUE(database->Set("users/player-1", document));

    auto read = database->Get("users/player-1");
    ASSERT_TRUE(read);
    // Comparing the dumped text checks member order as well as values: sorted keys would put alpha
    // before zeta.
    EXPECT_EQ(read->dump(), document.dump());
    EXPECT_FALSE(database->Get("users/player-2"));
    EXPECT_FALSE(database->Get("other/player-1"));
}

TEST_F(DocumentDatabaseTest, SetReplacesTheWholeDocumentAndDeleteRemovesIt) {
    auto database = OpenDatabase();
    ASSERT_TRUE(database);
    ASSERT_TRUE(database->Set("users/u", {{"old", 1}, {"kept", 2}}));
    // Leaves out the old field on purpose: a write that merged instead of replacing would keep it.
    ASSERT_TRUE(database->Set("users/u", {{"kept", 3}}));
    EXPECT_EQ(database->Get("users/u"), ordered_json({{"kept", 3}}));

    EXPECT_TRUE(database->Delete("users/u"));
    EXPECT_FALSE(database->Get("users/u"));
    EXPECT_TRUE(database->Delete("users/u")) << "deleting a missing document is not an error";
}

TEST_F(DocumentDatabaseTest, PathRules) {
    struct Case {
        std::string path;
        bool valid;
    };
    const std::string id1494(1494, 'x'); // "users/" + 1494 bytes = 1500
    // A valid path has exactly one slash with text on both sides, no NUL byte and at most 1500
    // bytes in total. The explicit length 9 in the last row keeps the embedded NUL; without it the
    // string would end at users/a and be valid.
    const Case cases[] = {
        {"users/abc", true},
        {"users/" + id1494, true},
        {"users/" + id1494 + "x", false},
        {"users/a/b", false},
        {"users/", false},
        {"/x", false},
        {"users", false},
        {"", false},
        {"a//b", false},
        {"/", false},
        {std::string("users/a\0b", 9), false},
    };
    auto database = OpenDatabase();
    ASSERT_TRUE(database);
    for (const Case& c : cases) {
        SCOPED_TRACE("path '" + c.path.substr(0, 40) + "' size " + std::to_string(c.path.size()));
        EXPECT_EQ(DocumentDatabase::IsValidPath(c.path), c.valid);
        // The calls must agree with IsValidPath, and their order matters: Get can only find what
        // Set has just stored, and Delete comes last so that valid rows leave no document behind.
        EXPECT_EQ(database->Set(c.path, {{"v", 1}}), c.valid);
        EXPECT_EQ(database->Get(c.path).has_value(), c.valid);
        // Listen returns 0 for a refused path and a nonzero id otherwise.
        EXPECT_EQ(database->Listen(c.path, [](const DocumentSnapshot&) {}) != 0, c.valid);
        EXPECT_EQ(database->Delete(c.path), c.valid);
    }
    // The accepted paths queued listener calls. They are drained here because Query below expects
    // its own delivery to be the only one.
    database->DeliverPending();
    // Refused paths wrote nothing that a lax split could have put in these collections.
    for (const char* collection : {"users", "a"}) {
        auto result = Query(*database, collection, "v", 10);
        ASSERT_TRUE(result);
        EXPECT_TRUE(result->empty()) << collection;
    }
}

TEST_F(DocumentDatabaseTest, OnlyObjectsAreStored) {
    // The last value is an object, but the bytes FF and FE never occur in UTF-8, so its string
    // cannot be written as JSON text.
    const ordered_json refused[] = {ordered_json::array({1, 2}), "text", 5, nullptr, true,
                                    ordered_json::object({{"bad", std::string("\xff\xfe")}})};
    auto database = OpenDatabase();
    ASSERT_TRUE(database);
    int deliveries = 0;
    ASSERT_NE(database->Listen("users/u", [&](const DocumentSnapshot&) { ++deliveries; }), 0u);
    // Takes the listener's initial delivery off the queue, so that the later count of 0 shows that
    // refused writes queue nothing.
    EXPECT_EQ(database->DeliverPending(), 1u);
    for (const auto& document : refused) {
        EXPECT_FALSE(database->Set("users/u", document)) << document.type_name();
    }
    EXPECT_FALSE(database->Get("users/u"));
    EXPECT_EQ(database->DeliverPending(), 0u);
    EXPECT_EQ(deliveries, 1);
    EXPECT_TRUE(database->Set("users/u", ordered_json::object()));
    EXPECT_EQ(database->Get("users/u"), ordered_json::object());
}

TEST_F(DocumentDatabaseTest, ListenerSeesCurrentDocumentThenEveryWrite) {
    auto database = OpenDatabase();
    ASSERT_TRUE(database);
    ASSERT_TRUE(database->Set("users/u", {{"n", 1}}));

    Snapshots first, second;
    ASSERT_NE(database->Listen("users/u", [&](const DocumentSnapshot& s) { first.push_back(s); }), 0u);
    ASSERT_NE(database->Listen("users/missing", [&](const DocumentSnapshot& s) { second.push_back(s); }), 0u);
    EXPECT_TRUE(first.empty()) << "nothing is delivered before DeliverPending";
    EXPECT_TRUE(second.empty());

    // Each new listener is owed one delivery of the current state, even when its document does not
    // exist.
    EXPECT_EQ(database->DeliverPending(), 2u);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].path, "users/u");
    EXPECT_TRUE(first[0].exists);
    EXPECT_EQ(first[0].data, ordered_json({{"n", 1}}));
    ASSERT_EQ(second.size(), 1u);
    EXPECT_FALSE(second[0].exists);
    // A missing document arrives as an empty object and not as null, so exists is what tells it
    // from a stored empty one.
    EXPECT_TRUE(second[0].data.is_object() && second[0].data.empty());

    ASSERT_TRUE(database->Set("users/u", {{"n", 2}}));
    EXPECT_EQ(first.size(), 1u) << "a write is not delivered inside Set";
    EXPECT_EQ(database->DeliverPending(), 1u);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[1].data, ordered_json({{"n", 2}}));

    ASSERT_TRUE(database->Delete("users/u"));
    EXPECT_EQ(database->DeliverPending(), 1u);
    ASSERT_EQ(first.size(), 3u);
    EXPECT_FALSE(first[2].exists);
    EXPECT_TRUE(first[2].data.empty());

    ASSERT_TRUE(database->Set("users/elsewhere", {{"n", 9}}));
    // No listener watches this path, so the write queues nothing, although it is in the same
    // collection.
    EXPECT_EQ(database->DeliverPending(), 0u);
    EXPECT_EQ(first.size(), 3u);
    EXPECT_EQ(second.size(), 1u);
}

TEST_F(DocumentDatabaseTest, DeliveriesRunInQueueOrderAcrossListenersAndQueries) {
    auto database = OpenDatabase();
    ASSERT_TRUE(database);
    std::vector<std::string> order;
    database->Listen("users/a", [&](const DocumentSnapshot&) { order.push_back("a1"); });
    database->QueryDescending("users", "n", 5, [&](QueryResult) { order.push_back("query"); });
    database->Listen("users/a", [&](const DocumentSnapshot&) { order.push_back("a2"); });
    database->Set("users/a", {{"n", 1}});
    // Two listeners and one query make three entries, and the write then adds one for each
    // listener on its path: 3 + 2 = 5. The write's entries go to the back of the queue and do not
    // merge with the initial ones still waiting.
    EXPECT_EQ(database->DeliverPending(), 5u);
    EXPECT_EQ(order, (std::vector<std::string>{"a1", "query", "a2", "a1", "a2"}));
}

TEST_F(DocumentDatabaseTest, DeliveryShowsTheDocumentAsItIsWhenDelivered) {
    auto database = OpenDatabase();
    ASSERT_TRUE(database);
    Snapshots seen;
    database->Listen("users/u", [&](const DocumentSnapshot& s) { seen.push_back(s); });
    database->DeliverPending();
    seen.clear();

    ASSERT_TRUE(database->Set("users/u", {{"n", 1}}));
    ASSERT_TRUE(database->Set("users/u", {{"n", 2}}));
    // Two writes give two deliveries, but the document is read at delivery time, so both show the
    // second value and the first is never seen.
    EXPECT_EQ(database->DeliverPending(), 2u);
    ASSERT_EQ(seen.size(), 2u);
    for (const auto& snapshot : seen) EXPECT_EQ(snapshot.data, ordered_json({{"n", 2}}));

    seen.clear();
    ASSERT_TRUE(database->Set("users/u", {{"n", 3}}));
    ASSERT_TRUE(database->Delete("users/u"));
    // The delivery queued by the write also reports the document as missing, because the delete
    // has already happened by the time it runs.
    EXPECT_EQ(database->DeliverPending(), 2u);
    ASSERT_EQ(seen.size(), 2u);
    for (const auto& snapshot : seen) EXPECT_FALSE(snapshot.exists);
}

// A listener that, like the log-in, creates the document when it is missing: a failed read
// must never reach it as "missing", or it would write over the player's stored document.
TEST_F(DocumentDatabaseTest, AFailedReadIsReportedAndNotDeliveredAsAMissingDocument) {
    struct Case {
        const char* name;
        const char* damage;
        const char* repair; // run after the failed delivery, "" for none
        const char* storedAfter; // quote(data) of the row at the end
    };
    // The first three rows leave the record in place with data that is not a JSON object in text
    // form. The last hides the table, so the read itself fails, and renames it back before the
    // stored value is inspected.
    const Case cases[] = {
        {"cut-off JSON", R"(UPDATE documents SET data = '{"Money":900,"HPPo')", "", R"('{"Money":900,"HPPo')"},
        {"JSON array", "UPDATE documents SET data = '[1,2]'", "", "'[1,2]'"},
        {"blob", "UPDATE documents SET data = X'FF00FE'", "", "X'FF00FE'"},
        {"table gone", "ALTER TABLE documents RENAME TO hidden", "ALTER TABLE hidden RENAME TO documents",
         R"('{"Money":900,"HPPoints":4200}')"},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A separate file for each row keeps one row's damage away from the next.
        file = folder / ("case" + std::to_string(index++) + ".db");
        errors.clear();
        auto database = OpenDatabase();
        ASSERT_TRUE(database);
        ASSERT_TRUE(database->Set("users/u", {{"Money", 900}, {"HPPoints", 4200}}));

        sqlite3* raw = nullptr;
        // A second, plain connection changes the stored data behind the store's back while the
        // store still has the file open.
        ASSERT_EQ(sqlite3_open(file.string().c_str(), &raw), SQLITE_OK);
        auto run = [&](const std::string& sql) {
            EXPECT_EQ(sqlite3_exec(raw, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(raw);
        };
        run(c.damage);

        Snapshots seen;
        ASSERT_NE(database->Listen("users/u",
                                   [&](const DocumentSnapshot& s) {
                                       seen.push_back(s);
                                       // This is the write that would destroy the stored record if
                                       // a failed read were passed on as a missing document. The
                                       // quoted value checked further down proves it did not
                                       // happen.
                                       if (!s.exists) database->Set("users/u", {{"Money", 0}});
                                   }),
                  0u);
        // A failed read counts as no delivery and is reported once through onError, with the
        // document's path in the message.
        EXPECT_EQ(database->DeliverPending(), 0u);
        EXPECT_TRUE(seen.empty());
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("users/u"), std::string::npos) << errors[0];
        EXPECT_EQ(database->DeliverPending(), 0u) << "a failed delivery is not retried by itself";
        if (*c.repair) run(c.repair);

        sqlite3_stmt* select = nullptr;
        // quote() shows the type along with the content: text comes back in single quotes and a
        // blob as X'...', so a change from one to the other would show too.
        ASSERT_EQ(sqlite3_prepare_v2(raw, "SELECT quote(data) FROM documents WHERE collection = 'users' AND id = 'u'",
                                     -1, &select, nullptr),
                  SQLITE_OK);
        ASSERT_EQ(sqlite3_step(select), SQLITE_ROW);
        EXPECT_EQ(reinterpret_cast<const char*>(sqlite3_column_text(select, 0)), std::string(c.storedAfter));
        // The statement must be finalized first, since sqlite3_close refuses to close a connection
        // that still has one.
        sqlite3_finalize(select);
        sqlite3_close(raw);

        // The listener hears again at the next write.
        ASSERT_TRUE(database->Set("users/u", {{"Money", 7}}));
        // The failed delivery did not unregister the listener, and the new write replaced the
        // damaged row, so this read succeeds and adds no further error.
        EXPECT_EQ(database->DeliverPending(), 1u);
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_TRUE(seen[0].exists);
        EXPECT_EQ(seen[0].data, ordered_json({{"Money", 7}}));
        EXPECT_EQ(errors.size(), 1u);
    }
}

TEST_F(DocumentDatabaseTest, RemovedListenerGetsNoQueuedDeliveries) {
    auto database = OpenDatabase();
    ASSERT_TRUE(database);
    int removedCalls = 0;
    std::uint64_t removed = database->Listen("users/u", [&](const DocumentSnapshot&) { ++removedCalls; });
    ASSERT_TRUE(database->Set("users/u", {{"n", 1}}));
    // Two deliveries are queued at this point, the initial one and the one from the write, and
    // removal must cancel both.
    database->RemoveListener(removed);
    EXPECT_EQ(database->DeliverPending(), 0u);
    EXPECT_EQ(removedCalls, 0);

    // Removed by an earlier callback of the same round.
    int victimCalls = 0;
    // Declared ahead of both listeners because the first one captures it by reference, while its
    // value is only known after the second Listen returns.
    std::uint64_t victim = 0;
    database->Listen("users/u", [&](const DocumentSnapshot&) { database->RemoveListener(victim); });
    victim = database->Listen("users/u", [&](const DocumentSnapshot&) { ++victimCalls; });
    // Only the first listener counts: the victim's entry was already in the queue but is dropped
    // without being run or counted.
    EXPECT_EQ(database->DeliverPending(), 1u);
    EXPECT_EQ(victimCalls, 0);
    // The first listener now removes an id that is already gone, which must do no harm and must
    // not stop its own delivery.
    ASSERT_TRUE(database->Set("users/u", {{"n", 2}}));
    EXPECT_EQ(database->DeliverPending(), 1u);
    EXPECT_EQ(victimCalls, 0);
    EXPECT_EQ(removedCalls, 0);
}

TEST_F(DocumentDatabaseTest, WorkQueuedByACallbackRunsNextRound) {
    auto database = OpenDatabase();
    ASSERT_TRUE(database);
    std::vector<int> seen;
    bool queryDone = false;
    int otherCalls = 0;
    database->Listen("users/u", [&](const DocumentSnapshot& s) {
        int n = s.exists ? s.data["n"].get<int>() : 0;
        seen.push_back(n);
        // Writes on every delivery: must not loop within one DeliverPending.
        database->Set("users/u", {{"n", n + 1}});
        if (n == 0) {
            database->Listen("users/other", [&](const DocumentSnapshot&) { ++otherCalls; });
            database->QueryDescending("users", "n", 1, [&](QueryResult) { queryDone = true; });
        }
    });

    // The callback has just queued three more entries, but the round covers only what was waiting
    // when it began. Otherwise a listener that writes to its own document would never let
    // DeliverPending return.
    EXPECT_EQ(database->DeliverPending(), 1u);
    EXPECT_EQ(seen, std::vector<int>({0}));
    EXPECT_EQ(otherCalls, 0);
    EXPECT_FALSE(queryDone);

    // The three entries are the listener's own write, the new listener's initial delivery and the
    // query. The write made in this round leaves the single entry for the next one.
    EXPECT_EQ(database->DeliverPending(), 3u);
    EXPECT_EQ(seen, std::vector<int>({0, 1}));
    EXPECT_EQ(otherCalls, 1);
    EXPECT_TRUE(queryDone);

    EXPECT_EQ(database->DeliverPending(), 1u);
    EXPECT_EQ(seen, std::vector<int>({0, 1, 2}));
}

TEST_F(DocumentDatabaseTest, ThrowingCallbacksAreReportedAndTheRestStillRun) {
    auto database = OpenDatabase();
    ASSERT_TRUE(database);
    int laterCalls = 0;
    database->Listen("users/u", [](const DocumentSnapshot&) { throw std::runtime_error("listener broke"); });
    // An int is not a std::exception and has no message, so it must be caught separately and
    // reported as an unknown exception.
    database->QueryDescending("users", "n", 3, [](QueryResult) { throw 42; });
    database->Listen("users/u", [&](const DocumentSnapshot&) { ++laterCalls; });
    // A callback that throws still counts as delivered, unlike a document that could not be read.
    EXPECT_EQ(database->DeliverPending(), 3u);
    EXPECT_EQ(laterCalls, 1);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("listener broke"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("unknown exception"), std::string::npos) << errors[1];
}

TEST_F(DocumentDatabaseTest, QueryOrdersByFieldDescendingWithTiesInInsertionOrder) {
    auto database = OpenDatabase();
    ASSERT_TRUE(database);
    database->Set("scores/p1", {{"HPPoints", 50}});
    database->Set("scores/p2", {{"name", "no points"}});
    database->Set("other/x", {{"HPPoints", 999}});
    database->Set("scores/p3", {{"HPPoints", 80}});
    database->Set("scores/p4", {{"HPPoints", 50}});
    database->Set("scores/p5", {{"HPPoints", 120.5}});
    database->Set("scores/p1", {{"HPPoints", 50}, {"rewritten", true}}); // keeps its place among ties
    // The collection must match exactly: a prefix match would put this 1000 at the top of the
    // scores.
    database->Set("scoresX/y", {{"HPPoints", 1000}});

    bool early = false;
    database->QueryDescending("scores", "HPPoints", 10, [&](QueryResult) { early = true; });
    EXPECT_FALSE(early);
    // Runs the queued query while early is still in scope, and empties the queue for the Query
    // calls that follow.
    database->DeliverPending();

    auto result = Query(*database, "scores", "HPPoints", 10);
    ASSERT_TRUE(result);
    // The order is 120.5, 80, 50, 50, then the document without the field. p1 was rewritten after
    // p4 was stored and still comes first, so a rewrite must keep the row's place; deleting and
    // inserting it again would move p1 behind p4.
    EXPECT_EQ(Paths(*result),
              (std::vector<std::string>{"scores/p5", "scores/p3", "scores/p1", "scores/p4", "scores/p2"}));
    for (const auto& snapshot : *result) EXPECT_TRUE(snapshot.exists);
    EXPECT_EQ((*result)[2].data, ordered_json({{"HPPoints", 50}, {"rewritten", true}}));

    auto top2 = Query(*database, "scores", "HPPoints", 2);
    ASSERT_TRUE(top2);
    EXPECT_EQ(Paths(*top2), (std::vector<std::string>{"scores/p5", "scores/p3"}));

    // Zero and negative limits give an empty result, not a failure. SQLite takes a negative LIMIT
    // as no limit at all, so -1 must not reach it unchanged.
    for (int limit : {0, -1}) {
        auto empty = Query(*database, "scores", "HPPoints", limit);
        ASSERT_TRUE(empty) << limit;
        EXPECT_TRUE(empty->empty()) << limit;
    }
    auto unknown = Query(*database, "nobody", "HPPoints", 10);
    ASSERT_TRUE(unknown);
    EXPECT_TRUE(unknown->empty());
}

TEST_F(DocumentDatabaseTest, QueryLimitCutsTheRanking) {
    auto database = OpenDatabase();
    ASSERT_TRUE(database);
    // Points 0, 10, ..., 110 written in a scrambled order.
    const int order[] = {7, 2, 11, 0, 5, 9, 1, 10, 3, 8, 6, 4};
    // The points must be compared as numbers: as text, 90 would rank above 110. The scrambled
    // writes keep insertion order from giving the right answer by accident.
    for (int i : order) database->Set("scores/p" + std::to_string(i), {{"points", i * 10}});

    auto result = Query(*database, "scores", "points", 10);
    ASSERT_TRUE(result);
    std::vector<std::string> expected;
    // Ten names from p11 down to p2; p1 and p0, with 10 and 0 points, fall below the limit.
    for (int i = 11; i >= 2; --i) expected.push_back("scores/p" + std::to_string(i));
    EXPECT_EQ(Paths(*result), expected);
}

TEST_F(DocumentDatabaseTest, HostileQueryInputFailsCleanly) {
    auto database = OpenDatabase();
    ASSERT_TRUE(database);
    // The nested member gives the field name a.b something to find if it were taken as a path.
    database->Set("scores/a", {{"HPPoints", 1}, {"a", {{"b", 5}}}});
    database->Set("scores/b", {{"HPPoints", 2}});

    // A field name that is not a plain identifier must fail the query with nullopt. An empty list
    // would look like a collection without documents.
    for (const std::string field : {"HPPoints) DROP TABLE docs; --", "HPPoints') DROP TABLE documents; --", "a.b",
                                    "", "1abc", "$.HPPoints", "HP Points", "a[0]"}) {
        EXPECT_FALSE(Query(*database, "scores", field, 10).has_value()) << field;
    }
    // Collections follow the same rules as in paths: not empty, no slash, no NUL. The length 6
    // keeps the bytes after the embedded NUL in the string.
    for (const std::string& collection : std::vector<std::string>{"", "scores/a", std::string("sc\0res", 6)}) {
        EXPECT_FALSE(Query(*database, collection, "HPPoints", 10).has_value()) << collection;
    }
    // Bound as a value, a quote in a collection name is just an unknown collection.
    auto quoted = Query(*database, "scores' OR '1'='1", "HPPoints", 10);
    ASSERT_TRUE(quoted);
    EXPECT_TRUE(quoted->empty());

    // Both documents are still there and still ranked by value, so none of the refused names ran
    // as SQL.
    auto result = Query(*database, "scores", "HPPoints", 10);
    ASSERT_TRUE(result);
    EXPECT_EQ(Paths(*result), (std::vector<std::string>{"scores/b", "scores/a"}));
    EXPECT_TRUE(database->Set("scores/c", {{"HPPoints", 3}}));
    EXPECT_EQ(database->Get("scores/a"), ordered_json({{"HPPoints", 1}, {"a", {{"b", 5}}}}));
}

TEST_F(DocumentDatabaseTest, DocumentsSurviveReopening) {
    {
        auto database = OpenDatabase();
        ASSERT_TRUE(database);
        ASSERT_TRUE(database->Set("users/a", {{"z", 1}, {"a", 2}}));
        ASSERT_TRUE(database->Set("users/b", {{"points", 5}}));
        ASSERT_TRUE(database->Set("users/c", {{"points", 5}}));
        ASSERT_TRUE(database->Set("users/gone", {{"points", 9}}));
        ASSERT_TRUE(database->Delete("users/gone"));
        // Writes users/a again after the others. All three remaining documents now have 5 points,
        // so the ranking after reopening depends on insertion order alone, and users/a must still
        // come first.
        ASSERT_TRUE(database->Set("users/a", {{"points", 5}, {"name", "A"}}));

        // A second connection sees the writes while the first is still open: they are committed.
        auto concurrent = OpenDatabase();
        ASSERT_TRUE(concurrent);
        EXPECT_EQ(concurrent->Get("users/b"), ordered_json({{"points", 5}}));
    }
    auto reopened = OpenDatabase();
    ASSERT_TRUE(reopened);
    EXPECT_EQ(reopened->Get("users/a")->dump(), R"({"points":5,"name":"A"})");
    EXPECT_EQ(reopened->Get("users/b"), ordered_json({{"points", 5}}));
    EXPECT_EQ(reopened->Get("users/c"), ordered_json({{"points", 5}}));
    EXPECT_FALSE(reopened->Get("users/gone"));
    auto ranking = Query(*reopened, "users", "points", 10);
    ASSERT_TRUE(ranking);
    EXPECT_EQ(Paths(*ranking), (std::vector<std::string>{"users/a", "users/b", "users/c"}));
}

TEST_F(DocumentDatabaseTest, OpenRefusesAFileThatIsNotADatabaseAndLeavesItAlone) {
    // The fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 random(1234);
    std::string noise(8192, '\0');
    for (char& c : noise) c = static_cast<char>(random() & 0xff);
    // The third content begins with SQLite's 16-byte file signature, including its final NUL, so
    // it passes a check of the signature alone and must be refused for what follows.
    const std::string contents[] = {"hello, not a database\n", noise, std::string("SQLite format 3\0", 16) + noise};

    for (const std::string& content : contents) {
        SCOPED_TRACE("content of " + std::to_string(content.size()) + " bytes");
        {
            std::ofstream out(file, std::ios::binary | std::ios::trunc);
            out.write(content.data(), static_cast<std::streamsize>(content.size()));
        }
        std::string error;
        EXPECT_EQ(DocumentDatabase::Open(file, &error), nullptr);
        EXPECT_NE(error.find(file.string()), std::string::npos) << error;
        EXPECT_NE(error.find("not a database"), std::string::npos) << error;

        std::ifstream in(file, std::ios::binary);
        std::string after((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Comparing inside EXPECT_TRUE keeps a failure from printing thousands of raw bytes.
        EXPECT_TRUE(after == content) << "the file was changed";
    }
}

TEST_F(DocumentDatabaseTest, OpenRefusesAnotherProgramsDatabaseAndLeavesItAlone) {
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.string().c_str(), &other), SQLITE_OK);
    // This is a sound SQLite file with someone else's table, so the refusal has to come from its
    // contents and not from its format.
    ASSERT_EQ(sqlite3_exec(other, "CREATE TABLE notes (text TEXT); INSERT INTO notes VALUES ('mine')", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    // Closing first makes sure the bytes read next are the finished file.
    sqlite3_close(other);
    std::ifstream before(file, std::ios::binary);
    std::string original((std::istreambuf_iterator<char>(before)), std::istreambuf_iterator<char>());

    std::string error;
    EXPECT_EQ(DocumentDatabase::Open(file, &error), nullptr);
    EXPECT_NE(error.find("another kind of database"), std::string::npos) << error;
    std::ifstream after(file, std::ios::binary);
    EXPECT_TRUE(std::string((std::istreambuf_iterator<char>(after)), std::istreambuf_iterator<char>()) == original);
}

TEST_F(DocumentDatabaseTest, OpenFailsWithAnErrorWhenTheFolderIsMissing) {
    std::string error;
    EXPECT_EQ(DocumentDatabase::Open(folder / "missing" / "documents.db", &error), nullptr);
    EXPECT_FALSE(error.empty());
    // A failed open must not create the folder as a side effect.
    EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
}

TEST_F(DocumentDatabaseTest, OpenRefusesATableThatDoesNotFitAndLeavesItAlone) {
    struct Case {
        const char* name;
        const char* sql;
        bool fits;
    };
    // To fit, the table needs a data column, a rowid and uniqueness over collection and id
    // together. A primary key is not required: the last row shows that a UNIQUE pair will do. A
    // key on id alone would make users/a and scores/a collide.
    const Case cases[] = {
        {"no key", "CREATE TABLE documents (collection TEXT, id TEXT, data TEXT)", false},
        {"key on the id alone", "CREATE TABLE documents (collection TEXT, id TEXT PRIMARY KEY, data TEXT)", false},
        {"no data column", "CREATE TABLE documents (collection TEXT, id TEXT, PRIMARY KEY (collection, id))", false},
        {"no rowid",
         "CREATE TABLE documents (collection TEXT, id TEXT, data TEXT, PRIMARY KEY (collection, id)) WITHOUT ROWID",
         false},
        {"unique pair instead of a key",
         "CREATE TABLE documents (collection TEXT, id TEXT, data TEXT, UNIQUE (collection, id))", true},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        file = folder / ("layout" + std::to_string(index++) + ".db");
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &raw), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(raw, c.sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(raw);
        sqlite3_close(raw);
        const std::string before = FileBytes(file);

        std::string error;
        auto database = DocumentDatabase::Open(file, &error);
        if (c.fits) {
            ASSERT_TRUE(database) << error;
            EXPECT_TRUE(database->Set("users/u", {{"n", 1}}));
            // The second write to the same path has to replace the first, which is where the
            // uniqueness of the pair is put to use.
            EXPECT_TRUE(database->Set("users/u", {{"n", 2}}));
            EXPECT_EQ(database->Get("users/u"), ordered_json({{"n", 2}}));
            continue;
        }
        EXPECT_EQ(database, nullptr);
        EXPECT_EQ(error, "cannot open document database '" + file.string() +
                             "': the documents table has an unexpected layout");
        EXPECT_TRUE(FileBytes(file) == before) << "the file was changed";
        // A log file here would mean that write-ahead logging had been started on a database that
        // was then refused.
        EXPECT_FALSE(std::filesystem::exists(file.string() + "-wal"));
    }
}

TEST_F(DocumentDatabaseTest, TheFileAndItsCompanionsAreTheOwnersAlone) {
    // A umask of 022 still lets group and others read new files, so the 0600 below must come from
    // the store itself. The setting is process-wide, so the old value is put back after the check.
    const mode_t previous = ::umask(022);
    auto database = OpenDatabase();
    ASSERT_TRUE(database);
    ASSERT_TRUE(database->Set("users/u", {{"n", 1}}));
    // Checked while the database is open, because SQLite normally removes the -wal and -shm files
    // when the last connection closes.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        struct stat info {};
        ASSERT_EQ(::stat((file.string() + suffix).c_str(), &info), 0) << suffix;
        EXPECT_EQ(info.st_mode & 07777, 0600u) << suffix;
    }
    database.reset();
    ::umask(previous);

    // A file that is there already keeps its mode.
    file = folder / "shared.db";
    { std::ofstream(file).flush(); }
    std::filesystem::permissions(file, std::filesystem::perms(0640));
    // The empty file is accepted as a new database, and the temporary closes it again before its
    // mode is read.
    ASSERT_TRUE(OpenDatabase());
    EXPECT_EQ(std::filesystem::status(file).permissions(), std::filesystem::perms(0640));
}

// A player who cannot write the data folder is told so, not only in SQLite's words.
TEST_F(DocumentDatabaseTest, AReadOnlyDataFolderIsNamedWithTheCause) {
    struct Case {
        const char* name;
        bool existing;
        const char* cause;
    };
    const Case cases[] = {
        {"new file", false, " cannot be written (Permission denied)"},
        {"existing file", true, " is read-only (attempt to write a readonly database)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        file = folder / (std::string(c.existing ? "old" : "new") + ".db");
        if (c.existing) {
            // The inner scope closes the database before the folder is made read-only, so the open
            // under test starts without a live connection.
            auto database = OpenDatabase();
            ASSERT_TRUE(database && database->Set("users/u", {{"n", 1}}));
        }
        // The owner can list and enter the folder but not create anything in it. The existing
        // database file stays writable itself, yet its companion files cannot be made beside it.
        std::filesystem::permissions(folder, std::filesystem::perms(0500));
        std::string error;
        {
            testing_support::WithoutFileAccessOverride asAnyUser;
            // Confirms the precondition first, since a privileged process can write despite the
            // mode bits. AT_EACCESS asks for the effective user, the one that opening a file is
            // judged by; a plain access check uses the real user.
            ASSERT_NE(::faccessat(AT_FDCWD, folder.c_str(), W_OK, AT_EACCESS), 0) << "the folder can still be written";
            EXPECT_EQ(DocumentDatabase::Open(file, &error), nullptr);
        }
        // Makes the folder writable again, because its entries cannot be deleted in TearDown
        // without write permission on it.
        std::filesystem::permissions(folder, std::filesystem::perms(0700));
        EXPECT_EQ(error, "cannot open document database '" + file.string() + "': the data folder " + folder.string() +
                             c.cause);
        EXPECT_EQ(std::filesystem::exists(file), c.existing);
    }
}

TEST_F(DocumentDatabaseTest, AFullOrFailingDataFolderIsNamedWithTheCause) {
    struct Case {
        const char* name;
        int code;
        const char* cause;
    };
    const Case cases[] = {
        {"full disk", SQLITE_FULL, " is full (database or disk is full)"},
        {"failing disk", SQLITE_IOERR_WRITE, " gave an I/O error (disk I/O error)"},
    };
    // Must come before the database: opening then picks up the wrapper as the default, and
    // destruction in reverse order closes the database while the method table still exists.
    FailingDisk disk;
    auto database = OpenDatabase();
    ASSERT_TRUE(database);
    ASSERT_TRUE(database->Set("users/u", {{"Money", 900}}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        errors.clear();
        disk.Fail(c.code);
        // The filler makes the document 100000 bytes larger, far more than one database page, so
        // storing it takes many page writes.
        EXPECT_FALSE(database->Set("users/u", {{"Money", 0}, {"filler", std::string(100000, 'x')}}));
        disk.Heal();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("document database: cannot write 'users/u': "), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find("the data folder " + folder.string() + c.cause), std::string::npos) << errors[0];
        // The failed write must leave nothing behind: the earlier 900 is still there, not the 0 or
        // part of the filler.
        EXPECT_EQ(database->Get("users/u"), ordered_json({{"Money", 900}}));
    }
    // The same connection has to work again after both failures, without being reopened.
    EXPECT_TRUE(database->Set("users/u", {{"Money", 901}}));
    EXPECT_EQ(database->Get("users/u"), ordered_json({{"Money", 901}}));
}

} // namespace
