/*
 * Keeps one current user in memory, backed by an account store and a session file in the service's
 * folder. Open must succeed before any sign-in; it also loads the credential key and restores the
 * last session. Each sign-in method checks its input, finds or inserts an account and passes it to
 * SignIn, which replaces the session. Results reach the caller through CompletionQueue, while
 * errors of the store and files also go to `onError`.
 */
#include "platform/AccountService.h"

#include <cstdint>
#include <utility>

#include <sodium.h>

#include "platform/AccountStore.h"
#include "platform/CompletionQueue.h"
#include "platform/CredentialKey.h"
#include "platform/PrivateFile.h"
#include "platform/RandomText.h"

namespace platform {

namespace {

// Built on the first call, so it does not depend on the order of static initialisation; it holds
// null until SetDefault is called.
std::shared_ptr<AccountService>& DefaultService() {
    static std::shared_ptr<AccountService> service;
    return service;
}

constexpr const char* NotOpenText = "The account service is not available.";
constexpr const char* StoreFailedText = "The account could not be saved on this device.";
constexpr const char* WrongLoginText = "The e-mail address or the password is wrong.";

AccountUser ToUser(const StoredAccount& account) {
    AccountUser user;
    user.id = account.id;
    user.displayName = account.displayName;
    user.isAnonymous = account.kind == "anonymous";
    user.email = account.email;
    // A provider account reports its provider's name, the others their kind, "password" or
    // "anonymous".
    user.providerId = account.kind == "provider" ? account.provider : account.kind;
    return user;
}

// The number of code points of well-formed UTF-8 text, or -1.
long CountUtf8(std::string_view text) {
    long count = 0;
    for (std::size_t i = 0; i < text.size(); ++count) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        std::uint32_t point = 0;
        // The high bits of the lead byte give the sequence length, its low bits the top of the
        // code point. A continuation byte in lead position matches no case and fails.
        if (lead < 0x80) {
            length = 1;
            point = lead;
        } else if ((lead & 0xe0) == 0xc0) {
            length = 2;
            point = lead & 0x1f;
        } else if ((lead & 0xf0) == 0xe0) {
            length = 3;
            point = lead & 0x0f;
        } else if ((lead & 0xf8) == 0xf0) {
            length = 4;
            point = lead & 0x07;
        } else {
            return -1;
        }
        // Refuses a sequence cut off by the end of the text before its bytes are read.
        if (i + length > text.size()) return -1;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xc0) != 0x80) return -1;
            // Each continuation byte adds six bits: C3 A9 starts with 3 and becomes 0xE9.
            point = (point << 6) | (next & 0x3f);
        }
        // Indexed by sequence length, the smallest code point that needs it. C0 80 decodes to 0,
        // below 0x80, and is refused as overlong; surrogates and values above 0x10FFFF are refused
        // as well.
        static constexpr std::uint32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (point < Smallest[length] || point > 0x10ffff || (point >= 0xd800 && point <= 0xdfff)) return -1;
        i += length;
    }
    return count;
}

} // namespace

std::string_view NameOf(DependencyStatus status) {
    switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
    case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    // Reached only by a value outside the enumerators.
    return "UnavailableOther";
}

AccountService::AccountService(std::filesystem::path folder) : folder(std::move(folder)) {}

AccountService::~AccountService() = default;

std::shared_ptr<AccountService> AccountService::Default() { return DefaultService(); }

void AccountService::SetDefault(std::shared_ptr<AccountService> service) { DefaultService() = std::move(service); }

// Opens the default service as a side effect. No service or an empty folder reads as missing, a
// store that fails to open as the other status. The answer is posted, not given inside this call.
void AccountService::CheckDependencies(std::function<void(DependencyStatus)> done) {
    std::shared_ptr<AccountService> service = Default();
    DependencyStatus status = DependencyStatus::UnavailableMissing;
    if (service && !service->folder.empty())
        status = service->Open() ? DependencyStatus::Available : DependencyStatus::UnavailableOther;
    if (done) CompletionQueue::Post([done = std::move(done), status] { done(status); });
}

// Repeated calls return at once after a success; after a failure the next call tries again.
bool AccountService::Open() {
    if (store) return true;
    if (folder.empty()) return false;
    std::string error;
    store = AccountStore::Open(folder / AccountStore::FileName, &error);
    if (!store) {
        if (onError) onError(error);
        return false;
    }
    // A missing key does not fail the opening: only SignInWithCredential needs it and refuses
    // without it.
    key = CredentialKey::Load(folder, &error);
    if (!key && onError) onError("account service: " + error);
    // Needs the store opened above, since the session is looked up there.
    RestoreSession();
    return true;
}

const AccountUser* AccountService::CurrentUser() const { return currentUser ? &*currentUser : nullptr; }

void AccountService::Complete(Completion done, AuthResult result) const {
    if (!done) return;
    // The posted callback owns its result and captures nothing of the service, so it can run after
    // the service is gone.
    CompletionQueue::Post([done = std::move(done), result = std::move(result)] { done(result); });
}

AuthResult AccountService::Failure(std::string text) const {
    AuthResult result;
    result.status = AuthResult::Status::Failed;
    result.error = std::move(text);
    return result;
}

void AccountService::CreateUserWithEmailAndPassword(const std::string& email, const std::string& password,
                                                    Completion done) {
    // The lambda runs at once and gathers each early return into one result, so a single Complete
    // below answers every outcome.
    auto result = [&]() -> AuthResult {
        if (!store) return Failure(NotOpenText);
        if (!IsValidEmail(email)) return Failure("The e-mail address is badly formatted.");
        if (password.size() < MinPasswordLength) return Failure("The password must be at least 8 characters long.");
        const std::string emailKey = FoldEmail(email);
        if (store->FindByEmailKey(emailKey)) return Failure("The e-mail address is already in use by another account.");
        // libsodium returns 1 when it is already initialised, so only a negative value is a
        // failure.
        if (sodium_init() < 0) return Failure(StoreFailedText);
        char hash[crypto_pwhash_STRBYTES];
        // The text written to `hash` carries its own salt and cost limits, so verification needs
        // nothing else stored beside it.
        if (crypto_pwhash_str(hash, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                              crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
            return Failure(StoreFailedText);
        StoredAccount account{RandomText::Id(), "password", email, "", ""};
        if (!store->Insert(account, emailKey, hash)) {
            if (onError) onError(store->LastError());
            // The address may have been taken meanwhile; the check above gives the usual text.
            if (store->FindByEmailKey(emailKey)) return Failure("The e-mail address is already in use by another account.");
            return Failure(StoreFailedText);
        }
        return SignIn(account);
    }();
    Complete(std::move(done), std::move(result));
}

void AccountService::SignInWithEmailAndPassword(const std::string& email, const std::string& password,
                                                Completion done) {
    auto result = [&]() -> AuthResult {
        if (!store) return Failure(NotOpenText);
        if (!IsValidEmail(email)) return Failure("The e-mail address is badly formatted.");
        std::optional<StoredAccount> account = store->FindByEmailKey(FoldEmail(email));
        // An account without a password hash ends in the same refusal as an unknown address.
        std::optional<std::string> hash = account ? store->PasswordHashOf(account->id) : std::nullopt;
        // The order matters: `hash` is dereferenced only once it is known to exist. An unknown
        // address and a wrong password give one text, so the answer does not tell which was wrong.
        if (!hash || sodium_init() < 0 ||
            crypto_pwhash_str_verify(hash->c_str(), password.data(), password.size()) != 0)
            return Failure(WrongLoginText);
        return SignIn(*account);
    }();
    Complete(std::move(done), std::move(result));
}

void AccountService::SignInAnonymously(Completion done) {
    auto result = [&]() -> AuthResult {
        if (!store) return Failure(NotOpenText);
        // A guest who signs in again keeps the same account and session, and no further row is
        // made. A user of another kind is replaced by a new guest.
        if (currentUser && currentUser->isAnonymous) {
            AuthResult same;
            same.status = AuthResult::Status::Success;
            same.user = *currentUser;
            return same;
        }
        StoredAccount account{RandomText::Id(), "anonymous", "", "", ""};
        if (!store->Insert(account, "", "")) {
            if (onError) onError(store->LastError());
            return Failure(StoreFailedText);
        }
        return SignIn(account);
    }();
    Complete(std::move(done), std::move(result));
}

void AccountService::SignInWithCredential(const Credential& credential, Completion done) {
    auto result = [&]() -> AuthResult {
        if (!store) return Failure(NotOpenText);
        if (!key) return Failure("Credentials cannot be checked on this device.");
        std::string subject;
        // `subject` is used only after Valid; the other outcomes return first.
        switch (key->Verify(credential, CredentialKey::Now(), &subject)) {
        case CredentialKey::Check::Forged: return Failure("The supplied credential is malformed or has been tampered with.");
        case CredentialKey::Check::Expired: return Failure("The supplied credential has expired.");
        case CredentialKey::Check::OtherProvider: return Failure("The supplied credential belongs to another provider.");
        case CredentialKey::Check::Valid: break;
        }
        // The id comes from provider and subject instead of a random draw, so that a returning
        // user can meet the existing row.
        StoredAccount account{key->AccountIdOf(credential.provider, subject), "provider", "", credential.provider, ""};
        if (!store->InsertIfMissing(account)) {
            if (onError) onError(store->LastError());
            return Failure(StoreFailedText);
        }
        // Read back because an existing row may hold a display name that the fresh record lacks.
        std::optional<StoredAccount> stored = store->FindById(account.id);
        if (!stored) return Failure(StoreFailedText);
        return SignIn(*stored);
    }();
    Complete(std::move(done), std::move(result));
}

void AccountService::UpdateUserProfile(const std::string& displayName, Completion done) {
    auto result = [&]() -> AuthResult {
        if (!currentUser) return Failure("No user is signed in.");
        if (!IsValidDisplayName(displayName))
            return Failure("The display name must be valid UTF-8 text of at most 32 characters.");
        // A user set through SetSignedInUser may have no row; the name then changes in memory
        // only. For a stored user a failed write returns before memory changes, so the two stay
        // equal.
        if (store && store->FindById(currentUser->id) && !store->SetDisplayName(currentUser->id, displayName)) {
            if (onError) onError(store->LastError());
            return Failure(StoreFailedText);
        }
        currentUser->displayName = displayName;
        AuthResult success;
        success.status = AuthResult::Status::Success;
        success.user = *currentUser;
        return success;
    }();
    Complete(std::move(done), std::move(result));
}

// Requires an open store. Trouble with the session does not fail the sign-in: the user is current
// for this run but not restored at the next start.
AuthResult AccountService::SignIn(const StoredAccount& account) {
    // Runs first because it removes the session file; after the write below it would delete the
    // new token.
    EndSession();
    const std::string token = RandomText::Hex(32);
    // The store receives only the hash, while the token itself goes to the file, so the store
    // alone does not reveal it.
    const std::string hash = RandomText::HashHex(token);
    std::string error;
    if (!store->AddSession(hash, account.id)) {
        if (onError) onError(store->LastError());
    } else if (!PrivateFile::Write(folder / SessionFileName, token, &error)) {
        // Without its file the new row could never be matched again, so it is taken back and
        // `sessionHash` stays empty.
        store->DeleteSession(hash);
        if (onError) onError("account service: the session is not kept for the next start: " + error);
    } else {
        sessionHash = hash;
    }
    currentUser = ToUser(account);
    AuthResult success;
    success.status = AuthResult::Status::Success;
    success.user = *currentUser;
    return success;
}

void AccountService::RestoreSession() {
    // A user who is already set is not overwritten by the saved session.
    if (currentUser || !store) return;
    std::string error;
    std::optional<std::string> token = PrivateFile::Read(folder / SessionFileName, &error);
    if (!token) {
        // An empty error means there was simply no session to read, which is not reported.
        if (!error.empty() && onError) onError("account service: " + error);
        return;
    }
    const std::string hash = RandomText::HashHex(*token);
    // Wipes the token from memory once its hash is known; an ordinary clear would leave the bytes
    // behind.
    sodium_memzero(token->data(), token->size());
    std::optional<std::string> userId = store->SessionUser(hash);
    // Both the session and its account must still exist; either one missing discards the file.
    std::optional<StoredAccount> account = userId ? store->FindById(*userId) : std::nullopt;
    if (!account) {
        // A token the store does not know opens nothing; it goes.
        PrivateFile::Remove(folder / SessionFileName, nullptr);
        return;
    }
    sessionHash = hash;
    currentUser = ToUser(*account);
}

void AccountService::EndSession() {
    if (!store) return;
    std::string hash = sessionHash;
    // With no hash in memory, the row to delete is found through the token still in the file, so
    // the file must be read before it is removed below.
    if (hash.empty()) {
        if (std::optional<std::string> token = PrivateFile::Read(folder / SessionFileName, nullptr)) {
            hash = RandomText::HashHex(*token);
            sodium_memzero(token->data(), token->size());
        }
    }
    if (!hash.empty() && !store->DeleteSession(hash) && onError) onError(store->LastError());
    std::string error;
    if (!PrivateFile::Remove(folder / SessionFileName, &error) && onError) onError("account service: " + error);
    // Cleared even when a deletion failed, so the next session does not start with an old hash.
    sessionHash.clear();
}

void AccountService::SignOut() {
    // Does nothing without an open store; the user is still cleared below.
    EndSession();
    currentUser.reset();
}

// Sets the user in memory only: no account row, session or file is written, and an existing
// session stays. A refused id leaves the current user unchanged.
bool AccountService::SetSignedInUser(AccountUser user) {
    if (!IsValidUserId(user.id)) return false;
    currentUser = std::move(user);
    return true;
}

bool AccountService::IsValidUserId(const std::string& id) {
    // Refuses an empty id and one containing a slash or a NUL byte.
    return !id.empty() && id.find('/') == std::string::npos && id.find('\0') == std::string::npos;
}

bool AccountService::IsValidEmail(std::string_view email) {
    if (email.size() < 3 || email.size() > 254) return false;
    const std::size_t at = email.find('@');
    // The index of the @ equals the length of the part before it, so this allows 1 to 64
    // characters there; a second @ is refused.
    if (at == std::string_view::npos || at == 0 || at > 64 || email.find('@', at + 1) != std::string_view::npos)
        return false;
    const std::string_view domain = email.substr(at + 1);
    if (domain.empty() || domain.front() == '.' || domain.back() == '.' || domain.find('.') == std::string_view::npos ||
        domain.find("..") != std::string_view::npos)
        return false;
    for (char c : email) {
        const auto byte = static_cast<unsigned char>(c);
        // Refuses spaces, control characters and bytes outside ASCII, so FoldEmail has only ASCII
        // letters to fold in an accepted address.
        if (byte <= 0x20 || byte >= 0x7f) return false;
        if (std::string_view("()<>[]\\,;:\"").find(c) != std::string_view::npos) return false;
    }
    return true;
}

// Folds the part before the @ as well as the domain. It uses plain ASCII arithmetic, so the locale
// cannot change a key; accounts are found by this result, and a different folding would miss
// existing ones.
std::string AccountService::FoldEmail(std::string_view email) {
    std::string folded(email);
    for (char& c : folded) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return folded;
}

// Counts code points, not bytes, so a two-byte letter counts once. Malformed text gives -1 and is
// refused; an empty name gives 0 and passes.
bool AccountService::IsValidDisplayName(std::string_view name) {
    const long length = CountUtf8(name);
    return length >= 0 && static_cast<std::size_t>(length) <= MaxDisplayNameLength;
}

} // namespace platform
