#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "online/FirestoreUserData.h"

namespace platform {
class DocumentDatabase;
}

// The single access point to the signed-in player's cloud document "users/<user id>": an
// in-memory copy kept by change listeners, whole-document writes, the document's creation at
// log-in, and the top-ten query of the best-score board. Every operation needs a signed-in
// user and the default database; without either it does nothing.
//
// Lifetime. The copy, the path and the queue of changes live in a shared core that each of
// the manager's listeners holds, so a listener delivers into its own manager for the rest of
// the process, also after a newer manager took over as Instance. At registration the
// manager's object leaves its parent and moves to the persistent scene (its children go with
// it, so give the manager an object of its own), which keeps Instance() and the copy usable
// after the menu scene unloads: the game scene's game over writes through it. An empty
// marker object left in the menu scene tells whether that scene is still loaded; a registered
// manager whose marker is gone counts as absent, so the next menu's manager registers with an
// empty, unfilled copy.
//
// Filling. The copy is filled once a read listener delivers the signed-in user's document.
// A change asked for before that (coins, best score, counters) is queued in order and applied,
// then written, as soon as the copy gets filled; the queued callback of a counter operation
// is invoked then. A write is never sent from an unfilled copy. The read that fills the copy
// starts at registration when a user is signed in, and with any operation on the document
// while the copy is unfilled and no such read is waiting.
//
// Listeners act only while their document is the signed-in user's: after a sign-out or a
// change of account their deliveries are ignored.
class FirebaseCloudFirestoreManager : public engine::Component {
public:
    using UserDataCallback = std::function<void(FirestoreUserData)>;

private:
    struct QueuedChange {
        std::string path;
        std::function<void(FirestoreUserData&)> change;
        std::function<void()> done;
    };
    struct Core {
        std::string userPath;  // the document the last operation used
        platform::DocumentDatabase* firestore = nullptr;
        FirestoreUserData currentUserData;
        std::string filledPath;    // whose document filled the copy; empty while unfilled
        std::string fillReadPath;  // a read of this document is waiting to fill the copy
        std::vector<QueuedChange> queued;
    };
    enum class ReadKind { Fill, Publish, Callback };

    std::shared_ptr<Core> core = std::make_shared<Core>();
    engine::Ref<engine::GameObject> sceneMarker;

    static inline engine::Ref<FirebaseCloudFirestoreManager> instance;

public:
    static constexpr int LeaderboardSize = 10;

    // The registered manager; it outlives the menu scene (see above).
    static FirebaseCloudFirestoreManager* Instance();

    // Makes sure the document exists: a listener, kept for good, creates it with the signed-in
    // user's display name and GorvoLevel 1 whenever it is found missing.
    void TryToCreateNewUser();
    // A listener, kept for good, that fills the copy and publishes the player's own board entry
    // (GlobalVariables::MyLeaderboardUser, StatMoney, the "MyLeaderboardUser" preference).
    void GetUserData();
    // A listener, kept for good, that fills the copy and passes a copy of it to `callback`; the
    // call is skipped once `caller` no longer exists (the copy is still updated).
    void GetUserData(engine::Ref<engine::Component> caller, UserDataCallback callback);

    // Adds the signed amount to the coins (no floor) and writes the copy.
    void SetMoney(int amount);
    // The run's GlobalVariables::Score (taken now) becomes HPPoints and is added to TotalHPPoints.
    void SetHPPoints();
    // One more unit of the counter `statName` (one of the six Inv_ names; any other name changes
    // no counter), `price` fewer coins, a write, then `callback`.
    void SetIntStatShopPurchase(const std::string& statName, int price, std::function<void()> callback);
    // One unit less of the counter `statName`, a write, then `callback`. The inventory passes
    // its card's counter name and calls back into the card itself.
    void SetIntStatInventory(const std::string& statName, std::function<void()> callback);
    // The copy's integer field of that name; 0 for DisplayName and unknown names.
    int GetCurrenIntStat(const std::string& statName) const;
    // The top ten of the collection by `fieldName` (one of the record's field names, else
    // nothing is asked) become VedivLeaderboards::BestHPPointsLeaderboard and its cache.
    void GetLeaderboard(const std::string& fieldName);

    const FirestoreUserData& CurrentUserData() const;
    // Developer action: writes a fixed test record as the signed-in user's document. The copy is
    // left as it is, filled or not.
    void SetTestUserData();

    // Replaces the copy; only a read fills it.
    void SetCurrentUserData(FirestoreUserData data);
    // The handle the last operation (or the read at registration) fetched; nullptr before that,
    // and once it is no longer the default database.
    platform::DocumentDatabase* Firestore() const;
    // The copy holds the signed-in user's document as read.
    bool IsFilled() const;

    void OnCreate() override;

protected:
    void WireOperations(engine::Wiring& wiring) override;

private:
    bool FetchPath();
    void EnsureFillRead();
    void Listen(ReadKind kind, engine::Ref<engine::Component> caller, UserDataCallback callback);
    void Change(std::function<void(FirestoreUserData&)> change, std::function<void()> done);
    void SetUserData(const FirestoreUserData& record);
    void StayAfterSceneUnload();

    static void Fill(Core& core, platform::DocumentDatabase& database, const std::string& path, FirestoreUserData record);
    static void PublishOwnEntry(const FirestoreUserData& record);
};
