#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <string>
#include <string_view>

#include "platform/Credential.h"

namespace platform {

class AccountStore;
class CredentialKey;
struct StoredAccount;

struct AccountUser {
    AccountUser() = default;
    AccountUser(std::string id, std::string displayName, bool isAnonymous = false)
        : id(std::move(id)), displayName(std::move(displayName)), isAnonymous(isAnonymous) {}

    std::string id;
    std::string displayName;
    bool isAnonymous = false;
    std::string email;
    std::string providerId;  // "password", "anonymous" or the identity provider's id
};

enum class DependencyStatus { Available, UnavailableMissing, UnavailableOther };
std::string_view NameOf(DependencyStatus status);

// How a sign-in, a registration or a profile update ended. A failure's text is fit to show
// the player: it never holds a password, token, credential or key.
struct AuthResult {
    enum class Status { Success, Cancelled, Failed };
    Status status = Status::Failed;
    std::string error;
    AccountUser user;  // the signed-in user, on success

    bool IsCanceled() const { return status == Status::Cancelled; }
    bool IsFaulted() const { return status == Status::Failed; }
    bool IsCompletedSuccessfully() const { return status == Status::Success; }
};

// The local account service, in place of the hosted one, on accounts.sqlite in the data
// folder: e-mail accounts (passwords kept only as libsodium crypto_pwhash_str hashes),
// anonymous accounts, sign-in with a provider's signed credential, the current user, the
// display name and sign-out. User ids are 20 random [A-Za-z0-9] from libsodium's random
// source; a provider account's id is a keyed hash of provider and subject.
//
// The session survives a restart: a random token in a 0600 file of the data folder, only its
// hash in the store. Sign-in replaces it, sign-out deletes both.
//
// Every operation does its work at once and posts its completion to the CompletionQueue, so
// the caller's step runs on the main loop; the current user changes before the completion.
class AccountService {
public:
    using Completion = std::function<void(const AuthResult&)>;
    static constexpr std::string_view SessionFileName = "account-session";
    static constexpr std::size_t MinPasswordLength = 8;
    static constexpr std::size_t MaxDisplayNameLength = 32;  // characters

    // Store problems (never a secret) are reported here.
    std::function<void(const std::string&)> onError;

    // A service whose store lives in `folder`; it opens at the dependency check. Without a
    // folder only SetSignedInUser signs anyone in.
    explicit AccountService(std::filesystem::path folder = {});
    ~AccountService();
    AccountService(const AccountService&) = delete;
    AccountService& operator=(const AccountService&) = delete;

    // The process-wide service the app sets up; nullptr until set.
    static std::shared_ptr<AccountService> Default();
    static void SetDefault(std::shared_ptr<AccountService> service);
    // Opens the default service's store (once) and restores its session, then posts the
    // status: UnavailableMissing without a default service or folder, UnavailableOther when
    // the store cannot open.
    static void CheckDependencies(std::function<void(DependencyStatus)> done);
    // Opens the store and restores the session; true when the store is open.
    bool Open();
    bool IsOpen() const { return store != nullptr; }

    // nullptr while nobody is signed in.
    const AccountUser* CurrentUser() const;

    void CreateUserWithEmailAndPassword(const std::string& email, const std::string& password, Completion done);
    void SignInWithEmailAndPassword(const std::string& email, const std::string& password, Completion done);
    // With an anonymous user signed in, that user; otherwise a new anonymous account.
    void SignInAnonymously(Completion done);
    void SignInWithCredential(const Credential& credential, Completion done);
    // The current user's display name: valid UTF-8 of at most 32 characters.
    void UpdateUserProfile(const std::string& displayName, Completion done);
    void SignOut();

    // Makes `user` the current user without the store (the last step of every sign-in; the
    // game layer's tests sign a user in with it). The id names the player's document, so it
    // must be one path segment: an empty id or one holding '/' (or a NUL) is refused with
    // false, and whoever was signed in stays signed in.
    bool SetSignedInUser(AccountUser user);

    static bool IsValidUserId(const std::string& id);
    static bool IsValidEmail(std::string_view email);
    static std::string FoldEmail(std::string_view email);
    static bool IsValidDisplayName(std::string_view name);

private:
    void Complete(Completion done, AuthResult result) const;
    AuthResult Failure(std::string text) const;
    // Signs `account` in and keeps the session; a failure to keep it is reported, not fatal.
    AuthResult SignIn(const StoredAccount& account);
    void RestoreSession();
    void EndSession();

    std::filesystem::path folder;
    std::unique_ptr<AccountStore> store;
    std::shared_ptr<CredentialKey> key;
    std::optional<AccountUser> currentUser;
    std::string sessionHash;  // the stored hash of this device's session token
};

} // namespace platform
