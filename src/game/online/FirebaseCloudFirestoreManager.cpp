/*
 * Keeps one in-memory copy of the signed-in user's document in step with the database. Operations
 * that touch the database begin with FetchPath, which refreshes the handle and path in the shared
 * core. Reads go through Listen, whose deliveries end in Fill; changes go through Change, which
 * edits and writes the copy at once if it is filled and otherwise queues the edit for Fill to
 * apply. The paths in the core decide which of these happens, so they must be current before
 * Listen or Change compares them.
 */
#include "online/FirebaseCloudFirestoreManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

#include "core/GlobalVariables.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "online/FireBaseAuthentication.h"
#include "online/Leaderboard.h"
#include "online/LeaderboardUser.h"
#include "online/VedivLeaderboards.h"
#include "platform/DocumentDatabase.h"

namespace {

constexpr const char* UsersCollection = "users";
constexpr const char* MyLeaderboardUserKey = "MyLeaderboardUser";

std::string PathOf(const std::string& userId) {
    return std::string(UsersCollection) + "/" + userId;
}

// Turns "users/abc" into "abc". Without a slash, find gives npos, npos + 1 wraps to 0, and the
// whole string comes back.
std::string UserIdOf(const std::string& path) {
    return path.substr(path.find('/') + 1);
}

// Asked at delivery time rather than at registration, because the account may have changed in
// between. With nobody signed in no path matches.
bool IsSignedInUsersPath(const std::string& path) {
    const platform::AccountUser* user = FireBaseAuthentication::CurrentUser();
    return user && PathOf(user->id) == path;
}

// Documents come from outside: their numbers may sit at the ends of the range.
int AddClamped(int value, std::int64_t delta) {
    // The sum is formed in 64 bits, so 2147483647 + 1 becomes 2147483648 and is then clamped back
    // to 2147483647. The delta itself must stay near int range, as it does for the callers here,
    // or the 64-bit addition could overflow.
    return static_cast<int>(std::clamp<std::int64_t>(value + delta, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

// The replace handler puts U+FFFD in place of invalid UTF-8; the default strict handler would
// throw on such bytes.
std::string ToText(const nlohmann::ordered_json& json) {
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// Account names are any bytes; a document holds UTF-8 text.
nlohmann::ordered_json ToDocument(const FirestoreUserData& record) {
    return nlohmann::ordered_json::parse(ToText(nlohmann::ordered_json(record)));
}

} // namespace

FirebaseCloudFirestoreManager* FirebaseCloudFirestoreManager::Instance() {
    return instance.Get();
}

void FirebaseCloudFirestoreManager::OnCreate() {
    FirebaseCloudFirestoreManager* registered = instance.Get();
    // While the registered manager's marker lives, a second manager removes itself and returns
    // before it can overwrite the instance.
    if (registered && registered != this && registered->sceneMarker) {
        engine::Destroy(*this);
        return;
    }
    instance.Reset(this);
    StayAfterSceneUnload();
    if (FetchPath()) EnsureFillRead();
}

void FirebaseCloudFirestoreManager::StayAfterSceneUnload() {
    engine::Engine& engine = engine::Engine::Current();
    // The home scene is noted before the object moves; afterwards gameObject().scene() would no
    // longer name the scene the marker has to stay in.
    engine::Scene& home = *gameObject().scene();
    engine::GameObject& marker = engine.CreateObject(gameObject().name() + " (scene marker)", nullptr);
    if (marker.scene() != &home) engine.MoveToScene(marker, home);
    sceneMarker.Reset(&marker);
    transform().SetParent(nullptr, true);
    engine::DontDestroyOnLoad(gameObject());
}

// On failure the core keeps its earlier handle and path, so callers must stop on false instead of
// working with the previous user's values.
bool FirebaseCloudFirestoreManager::FetchPath() {
    platform::DocumentDatabase* database = platform::DocumentDatabase::Default();
    const platform::AccountUser* user = FireBaseAuthentication::CurrentUser();
    if (!database || !user) return false;
    core->firestore = database;
    core->userPath = PathOf(user->id);
    return true;
}

void FirebaseCloudFirestoreManager::EnsureFillRead() {
    // Nothing to do if the copy already holds this document or a read of it is pending. After a
    // switch from user a to user b, filledPath is still "users/a", which differs from "users/b",
    // so a new read starts.
    if (core->filledPath == core->userPath || core->fillReadPath == core->userPath) return;
    Listen(ReadKind::Fill, {}, {});
}

void FirebaseCloudFirestoreManager::Listen(ReadKind kind, engine::Ref<engine::Component> caller,
                                           UserDataCallback callback) {
    platform::DocumentDatabase* database = core->firestore;
    // Taken by value: later operations may change core->userPath, while this listener must keep
    // judging its deliveries by the document it was registered for.
    const std::string path = core->userPath;
    // The listener lives inside the database that calls it, so it may keep that database's address.
    auto listener = [core = core, database, path, kind, caller = std::move(caller),
                     callback = std::move(callback)](const platform::DocumentSnapshot& snapshot) {
        if (!IsSignedInUsersPath(path)) {
            // Dropping the pending mark lets a later operation start a fresh fill read if this
            // user signs in again.
            if (core->fillReadPath == path) core->fillReadPath.clear();
            return;
        }
        if (!snapshot.exists) {
            // The pending mark stays set for a missing document, since this same listener can
            // still fill the copy once the document is created.
            if (kind != ReadKind::Fill) engine::Log::Info("User Does not Exist: " + UserIdOf(path));
            return;
        }
        // Every kind of read fills the copy first, so the publishing and the callback below see
        // queued changes already applied: stored Money 100 with a queued +5 is published as 105.
        Fill(*core, *database, path, snapshot.data.get<FirestoreUserData>());
        if (kind == ReadKind::Publish) PublishOwnEntry(core->currentUserData);
        if (kind == ReadKind::Callback && caller && callback) callback(core->currentUserData);
    };
    // The path is marked only after Listen returns a non-zero result. If the document was
    // delivered during that call, filledPath already equals path and no mark is left behind for a
    // read that is done.
    if (database->Listen(path, std::move(listener)) != 0 && core->filledPath != path) core->fillReadPath = path;
}

void FirebaseCloudFirestoreManager::Fill(Core& core, platform::DocumentDatabase& database, const std::string& path,
                                         FirestoreUserData record) {
    core.currentUserData = std::move(record);
    // Set before any change or callback runs, so a callback that asks for another change finds the
    // copy filled and is not queued.
    core.filledPath = path;
    if (core.fillReadPath == path) core.fillReadPath.clear();

    std::vector<QueuedChange> due;
    // Only this document's changes are due; those queued for another account stay. The stable
    // partition keeps request order: from a1, b1, a2 a fill for a takes a1, a2 and leaves b1.
    // Moving them to a local list also lets callbacks add to the queue without disturbing the
    // loops below.
    auto firstKept = std::stable_partition(core.queued.begin(), core.queued.end(),
                                           [&](const QueuedChange& queued) { return queued.path == path; });
    std::move(core.queued.begin(), firstKept, std::back_inserter(due));
    core.queued.erase(core.queued.begin(), firstKept);
    if (due.empty()) return;

    // All due changes share one write: Money 100 with +5 and -30 queued is written once as 75.
    // Callbacks run only after that write has been issued.
    for (QueuedChange& queued : due) queued.change(core.currentUserData);
    database.Set(path, ToDocument(core.currentUserData));
    for (QueuedChange& queued : due) {
        if (queued.done) queued.done();
    }
}

void FirebaseCloudFirestoreManager::PublishOwnEntry(const FirestoreUserData& record) {
    auto entry = std::make_shared<LeaderboardUser>(0, record.DisplayName, record.HPPoints);
    GlobalVariables::MyLeaderboardUser = entry;
    GlobalVariables::StatMoney = record.Money;
    engine::Prefs::SetString(MyLeaderboardUserKey, ToText(nlohmann::ordered_json(*entry)));
    engine::Prefs::Save();
}

void FirebaseCloudFirestoreManager::TryToCreateNewUser() {
    if (!FetchPath()) return;
    engine::Log::Info("Validating if User Exists");
    // The listener below only creates the document and never touches the copy; this separate read
    // is what fills it, also when the document first appears through that creation.
    EnsureFillRead();
    platform::DocumentDatabase* database = core->firestore;
    const std::string path = core->userPath;
    database->Listen(path, [database, path](const platform::DocumentSnapshot& snapshot) {
        if (!IsSignedInUsersPath(path)) return;
        if (snapshot.exists) {
            engine::Log::Info("User Exists");
            return;
        }
        engine::Log::Info("Trying to Register New User");
        FirestoreUserData fresh;
        // CurrentUser() cannot be null here, because the path check above has just matched against
        // a signed-in user.
        fresh.DisplayName = FireBaseAuthentication::CurrentUser()->displayName;
        fresh.GorvoLevel = 1;
        database->Set(path, ToDocument(fresh));
    });
}

void FirebaseCloudFirestoreManager::GetUserData() {
    if (!FetchPath()) return;
    Listen(ReadKind::Publish, {}, {});
}

void FirebaseCloudFirestoreManager::GetUserData(engine::Ref<engine::Component> caller, UserDataCallback callback) {
    if (!FetchPath()) return;
    Listen(ReadKind::Callback, std::move(caller), std::move(callback));
}

void FirebaseCloudFirestoreManager::Change(std::function<void(FirestoreUserData&)> change,
                                           std::function<void()> done) {
    if (!FetchPath()) return;
    // A queued change carries its own path, so switching accounts before the fill cannot apply it
    // to the wrong document. Its done callback waits with it.
    if (core->filledPath != core->userPath) {
        core->queued.push_back({core->userPath, std::move(change), std::move(done)});
        EnsureFillRead();
        return;
    }
    change(core->currentUserData);
    SetUserData(core->currentUserData);
    if (done) done();
}

// Writes to the path fetched last, so a successful FetchPath must come first; until then the
// handle is null.
void FirebaseCloudFirestoreManager::SetUserData(const FirestoreUserData& record) {
    core->firestore->Set(core->userPath, ToDocument(record));
}

void FirebaseCloudFirestoreManager::SetMoney(int amount) {
    Change([amount](FirestoreUserData& data) { data.Money = AddClamped(data.Money, amount); }, {});
}

void FirebaseCloudFirestoreManager::SetHPPoints() {
    const int score = GlobalVariables::Score;
    // The caller compared the score with the copy; an unfilled copy read 0, so a change that
    // waits for the fill compares again with the document as it is then.
    const bool compared = IsFilled();
    Change(
        [score, compared](FirestoreUserData& data) {
            // With a score of 1200 queued, a document holding 1500 keeps its values, while one
            // holding 900 gets HPPoints 1200 and 1200 more in TotalHPPoints. If the copy was
            // filled, the caller's own comparison is relied on.
            if (!compared && data.HPPoints >= score) return;
            data.HPPoints = score;
            data.TotalHPPoints = AddClamped(data.TotalHPPoints, score);
        },
        {});
}

void FirebaseCloudFirestoreManager::SetIntStatShopPurchase(const std::string& statName, int price,
                                                           std::function<void()> callback) {
    Change(
        [statName, price](FirestoreUserData& data) {
            if (FirestoreUserData::IsInventoryName(statName)) {
                // The pointer is not null, since every inventory name also has an entry in the
                // integer field table.
                int& counter = *data.IntField(statName);
                counter = AddClamped(counter, 1);
            }
            // The price is widened before negation because the lowest int has no positive
            // counterpart in 32 bits.
            data.Money = AddClamped(data.Money, -static_cast<std::int64_t>(price));
        },
        std::move(callback));
}

void FirebaseCloudFirestoreManager::SetIntStatInventory(const std::string& statName, std::function<void()> callback) {
    Change(
        [statName](FirestoreUserData& data) {
            if (FirestoreUserData::IsInventoryName(statName)) {
                int& counter = *data.IntField(statName);
                counter = AddClamped(counter, -1);
            }
        },
        std::move(callback));
}

int FirebaseCloudFirestoreManager::GetCurrenIntStat(const std::string& statName) const {
    // Reads the copy whether or not it is filled; IsFilled tells a stored 0 from a default one.
    const int* field = core->currentUserData.IntField(statName);
    return field ? *field : 0;
}

void FirebaseCloudFirestoreManager::GetLeaderboard(const std::string& fieldName) {
    // The name reaches the database's query; only the record's own fields may.
    if (!FirestoreUserData::IsFieldName(fieldName)) {
        engine::Log::Warning("The board cannot be ordered by '" + fieldName + "': the user record has no such field");
        return;
    }
    if (!FetchPath()) return;
    core->firestore->QueryDescending(
        UsersCollection, fieldName, LeaderboardSize,
        [](std::optional<std::vector<platform::DocumentSnapshot>> documents) {
            // No result leaves the held board and its cache alone, whereas an empty list replaces
            // them with an empty board.
            if (!documents) return;
            auto board = std::make_shared<Leaderboard>();
            // Rank is plain position, so equal scores still get different ranks: 900, 900, 700
            // become 1, 2, 3.
            int rank = 1;
            for (const platform::DocumentSnapshot& document : *documents) {
                auto record = document.data.get<FirestoreUserData>();
                board->List.emplace_back(rank++, record.DisplayName, record.HPPoints);
            }
            // Must precede the save, which reads the board from this static member.
            VedivLeaderboards::BestHPPointsLeaderboard = std::move(board);
            VedivLeaderboards::SaveLeaderboardToPlayerPrefs();
        });
}

void FirebaseCloudFirestoreManager::SetTestUserData() {
    if (!FetchPath()) return;
    FirestoreUserData test;
    test.DisplayName = "TestGorvo";
    test.HPPoints = 1500;
    test.TotalHPPoints = 7500;
    test.GorvoLevel = 1;
    test.Inv_ComboCooldown = 10;
    SetUserData(test);
}

void FirebaseCloudFirestoreManager::WireOperations(engine::Wiring& wiring) {
    wiring.Add("SetTestUserData", this, &FirebaseCloudFirestoreManager::SetTestUserData);
}

const FirestoreUserData& FirebaseCloudFirestoreManager::CurrentUserData() const {
    return core->currentUserData;
}

void FirebaseCloudFirestoreManager::SetCurrentUserData(FirestoreUserData data) {
    // filledPath is untouched, so IsFilled answers as before, and the next accepted delivery
    // overwrites this value.
    core->currentUserData = std::move(data);
}

platform::DocumentDatabase* FirebaseCloudFirestoreManager::Firestore() const {
    // The stored pointer is only compared with the current default, not dereferenced, so a
    // replaced database yields nullptr.
    return core->firestore && core->firestore == platform::DocumentDatabase::Default() ? core->firestore : nullptr;
}

bool FirebaseCloudFirestoreManager::IsFilled() const {
    // Checks against the current account rather than core->userPath, so it turns false on sign-out
    // even before another operation runs.
    return !core->filledPath.empty() && IsSignedInUsersPath(core->filledPath);
}
