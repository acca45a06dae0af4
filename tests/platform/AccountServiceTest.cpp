/*
 * Tests AccountService against real files in a scratch folder: the SQLite store, the session file
 * and the credential key. An operation posts its result to platform::CompletionQueue, and Await
 * drains that queue the way the main loop would, so the tests read as plain sequential calls.
 * Building a second Service on the same folder stands for a restart of the game. The queue and the
 * default service are shared by the whole process, so Await empties the first before each
 * operation and the test that sets the second resets it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include <sys/stat.h>

#include "engine/Random.h"
#include "platform/AccountService.h"
#include "platform/AccountStore.h"
#include "platform/CompletionQueue.h"
#include "platform/CredentialKey.h"
#include "support/ScratchFolder.h"

namespace {

using platform::AccountService;
using platform::AccountUser;
using platform::AuthResult;

using testing_support::ScratchFolder;

// Binary mode keeps the bytes as stored. A file that cannot be opened reads as an empty string and
// not as an error.
std::string Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// An opened service on the folder; store errors collected.
struct Service {
    // The error callback holds this object's address, so a Service must stay where it was built
    // and not be copied or moved.
    std::shared_ptr<AccountService> service;
    std::vector<std::string> errors;
    explicit Service(const std::filesystem::path& folder) : service(std::make_shared<AccountService>(folder)) {
        // Set before Open, so that errors raised while opening are collected too.
        service->onError = [this](const std::string& e) { errors.push_back(e); };
        // EXPECT and not ASSERT, because a fatal GoogleTest assertion returns from the function
        // and cannot be used in a constructor.
        EXPECT_TRUE(service->Open());
    }
    AccountService* operator->() const { return service.get(); }
};

// Runs one operation and hands back its completion, which arrives only through the queue.
template <class Start>
AuthResult Await(Start start) {
    // Drops completions left by earlier work, so that DeliverPending below runs only what `start`
    // posts.
    platform::CompletionQueue::Clear();
    std::optional<AuthResult> got;
    // The callback writes to a local variable by reference, so it has to run before Await returns;
    // DeliverPending sees to that.
    start([&](const AuthResult& result) { got = result; });
    EXPECT_FALSE(got) << "the completion came before the main loop ran it";
    platform::CompletionQueue::DeliverPending();
    EXPECT_TRUE(got);
    // If no completion came, the failure is already recorded above, and a default result lets the
    // test go on without reading an empty optional.
    return got.value_or(AuthResult{});
}

// Await supplies `done` and the inner lambda passes it on to the service. A successful
// registration also signs the new user in.
AuthResult Register(Service& s, const std::string& email, const std::string& password) {
    return Await([&](auto done) { s->CreateUserWithEmailAndPassword(email, password, done); });
}

AuthResult Login(Service& s, const std::string& email, const std::string& password) {
    return Await([&](auto done) { s->SignInWithEmailAndPassword(email, password, done); });
}

AuthResult Anonymous(Service& s) {
    return Await([&](auto done) { s->SignInAnonymously(done); });
}

// Checks the form of ids the service makes itself: 20 letters or digits. This is stricter than
// SetSignedInUser, which takes "uid-42" although that has 6 characters and a hyphen.
bool IsUserId(const std::string& id) {
    if (id.size() != 20) return false;
    // The cast in the loop matters: std::isalnum is undefined for negative values, which a plain
    // char may hold.
    for (char c : id)
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    return true;
}

TEST(AccountService, SignsInOnlyUsersWhoseIdIsOnePathSegment) {
    struct Case {
        std::string id;
        bool accepted;
    };
    // The last case gives its length explicitly; without the 3 the string would end at the NUL and
    // become the acceptable "u".
    const Case cases[] = {
        {"uid-42", true}, {"a", true}, {"", false}, {"users/uid", false}, {"uid/", false}, {std::string("u\0x", 3), false},
    };
    for (const Case& c : cases) {
        // This service has no folder and is never opened, so SetSignedInUser has to work without a
        // store.
        AccountService service;
        ASSERT_TRUE(service.SetSignedInUser({"before", "Earlier"}));
        EXPECT_EQ(service.SetSignedInUser({c.id, "Name"}), c.accepted) << c.id;
        ASSERT_NE(service.CurrentUser(), nullptr);
        // A refused sign-in leaves the earlier user signed in.
        EXPECT_EQ(service.CurrentUser()->id, c.accepted ? c.id : "before") << c.id;
        EXPECT_EQ(service.CurrentUser()->displayName, c.accepted ? "Name" : "Earlier") << c.id;
    }
}

TEST(AccountService, TheDependencyCheckOpensTheDefaultStoreAndPostsItsStatus) {
    ScratchFolder folder;
    struct Case {
        const char* name;
        std::shared_ptr<AccountService> service;
        platform::DependencyStatus expected;
    };
    // SQLite cannot open a directory as a database file, which gives a failure that does not
    // depend on file permissions.
    std::filesystem::create_directories(folder.path / "blocked" / "accounts.sqlite");  // a folder in the file's place
    const Case cases[] = {
        {"no service", nullptr, platform::DependencyStatus::UnavailableMissing},
        {"no folder", std::make_shared<AccountService>(), platform::DependencyStatus::UnavailableMissing},
        {"a store that cannot open", std::make_shared<AccountService>(folder.path / "blocked"),
         platform::DependencyStatus::UnavailableOther},
        {"a good folder", std::make_shared<AccountService>(folder.path), platform::DependencyStatus::Available},
    };
    for (const Case& c : cases) {
        AccountService::SetDefault(c.service);
        std::optional<platform::DependencyStatus> status;
        AccountService::CheckDependencies([&](platform::DependencyStatus s) { status = s; });
        EXPECT_FALSE(status) << c.name;
        platform::CompletionQueue::DeliverPending();
        // An empty optional is unequal to any status, so a callback that never came fails here as
        // well.
        EXPECT_EQ(status, c.expected) << c.name;
        if (c.service) {
            // Nothing in this test calls Open, so an open store here is the work of
            // CheckDependencies.
            EXPECT_EQ(c.service->IsOpen(), c.expected == platform::DependencyStatus::Available) << c.name;
        }
    }
    // The default is static and shares ownership of the service, so it is cleared to keep later
    // tests from meeting a service on this test's folder.
    AccountService::SetDefault(nullptr);
    EXPECT_EQ(platform::NameOf(platform::DependencyStatus::UnavailableOther), "UnavailableOther");
}

TEST(AccountService, BadRegistrationsAndLoginsFailWithAClearTextAndSignNobodyIn) {
    ScratchFolder folder;
    Service s(folder.path);
    ASSERT_TRUE(Register(s, "Gorvo@Example.com", "correct horse").IsCompletedSuccessfully());
    // Registering signed the user in. Without this sign-out the CurrentUser checks in the loop
    // would find that account.
    s->SignOut();

    struct Case {
        const char* name;
        bool registration;
        std::string email;
        std::string password;
        std::string error;
    };
    // The short password has 7 characters, one below the limit. A wrong password and an unknown
    // address share one text, so the answer does not tell whether an address is registered.
    const Case cases[] = {
        {"malformed e-mail", true, "gorvo.example.com", "long enough", "The e-mail address is badly formatted."},
        {"e-mail without a domain dot", true, "gorvo@example", "long enough", "The e-mail address is badly formatted."},
        {"e-mail with a space", true, "gor vo@example.com", "long enough", "The e-mail address is badly formatted."},
        {"short password", true, "new@example.com", "1234567", "The password must be at least 8 characters long."},
        {"e-mail already used, other case", true, "GORVO@example.COM", "another one",
         "The e-mail address is already in use by another account."},
        {"wrong password", false, "gorvo@example.com", "wrong horse", "The e-mail address or the password is wrong."},
        {"unknown e-mail", false, "nobody@example.com", "correct horse", "The e-mail address or the password is wrong."},
    };
    for (const Case& c : cases) {
        const AuthResult result = c.registration ? Register(s, c.email, c.password) : Login(s, c.email, c.password);
        EXPECT_TRUE(result.IsFaulted()) << c.name;
        EXPECT_EQ(result.error, c.error) << c.name;
        // An error text may end up on screen or in a log, so it must not repeat the password that
        // was typed.
        EXPECT_EQ(result.error.find(c.password), std::string::npos) << c.name;
        EXPECT_EQ(s->CurrentUser(), nullptr) << c.name;
    }
    // The right password in another case of the address signs the same account in.
    const AuthResult good = Login(s, "GORVO@EXAMPLE.COM", "correct horse");
    ASSERT_TRUE(good.IsCompletedSuccessfully()) << good.error;
    EXPECT_TRUE(IsUserId(good.user.id)) << good.user.id;
    // Only the lookup ignores case; the address itself is kept as it was typed at registration.
    EXPECT_EQ(good.user.email, "Gorvo@Example.com");
}

TEST(AccountService, ThePasswordIsStoredOnlyAsASlowHash) {
    ScratchFolder folder;
    const std::string password = "Unmistakable-Passw0rd";
    {
        // The block destroys the service before its files are read and its store is opened a
        // second time below.
        Service s(folder.path);
        ASSERT_TRUE(Register(s, "hash@example.com", password).IsCompletedSuccessfully());
        ASSERT_TRUE(Login(s, "hash@example.com", password).IsCompletedSuccessfully());
    }
    // Searches each file in the folder and not just the database, since a password could also end
    // up in the session file or in a file SQLite keeps beside its own.
    for (const auto& entry : std::filesystem::directory_iterator(folder.path)) {
        const std::string bytes = Bytes(entry.path());
        EXPECT_EQ(bytes.find(password), std::string::npos) << entry.path();
    }
    // The store is opened directly, as the service does not hand out password hashes. The error
    // text is optional, hence the null pointer.
    auto store = platform::AccountStore::Open(folder.path / "accounts.sqlite", nullptr);
    ASSERT_TRUE(store);
    auto account = store->FindByEmailKey("hash@example.com");
    ASSERT_TRUE(account);
    const auto hash = store->PasswordHashOf(account->id);
    ASSERT_TRUE(hash);
    // rfind with position 0 can match only at the start, so this is a prefix test. "$argon2id$" is
    // how libsodium's password hash strings begin.
    EXPECT_EQ(hash->rfind("$argon2id$", 0), 0u) << "not a libsodium password hash";
}

TEST(AccountService, DisplayNamesMustBeShortValidUtf8) {
    ScratchFolder folder;
    Service s(folder.path);
    EXPECT_TRUE(Await([&](auto done) { s->UpdateUserProfile("Gorvo", done); }).IsFaulted()) << "nobody is signed in";
    ASSERT_TRUE(Anonymous(s).IsCompletedSuccessfully());
    struct Case {
        std::string name;
        bool accepted;
    };
    // The limit counts characters and not bytes: the two-byte letter plus 31 more is 1 + 31 = 32
    // characters and passes, while 33 plain letters do not.
    const Case cases[] = {
        {"", true},
        {"Gorvo", true},
        {std::string(32, 'x'), true},
        {std::string(33, 'x'), false},
        {"\xc3\xb1" + std::string(31, 'a'), true},  // 32 characters, 33 bytes
        {"bad \xff byte", false},
        {"\xc0\xaf", false},  // an overlong '/'
        {"\xed\xa0\x80", false},  // a surrogate
    };
    for (const Case& c : cases) {
        // The same user goes through all the cases, so this is the last accepted name: for the 33
        // letters it is the 32 letters of the case before. It is a copy because the update may
        // change the original.
        const std::string before = s->CurrentUser()->displayName;
        const AuthResult result = Await([&](auto done) { s->UpdateUserProfile(c.name, done); });
        EXPECT_EQ(result.IsCompletedSuccessfully(), c.accepted) << c.name;
        EXPECT_EQ(s->CurrentUser()->displayName, c.accepted ? c.name : before) << c.name;
        if (!c.accepted) {
            EXPECT_EQ(result.error, "The display name must be valid UTF-8 text of at most 32 characters.");
        }
    }
}

TEST(AccountService, TheSessionSurvivesARestartAndSignOutEndsIt) {
    ScratchFolder folder;
    std::string id;
    {
        Service s(folder.path);
        const AuthResult result = Register(s, "keep@example.com", "password1");
        ASSERT_TRUE(result.IsCompletedSuccessfully());
        ASSERT_TRUE(Await([&](auto done) { s->UpdateUserProfile("Keeper", done); }).IsCompletedSuccessfully());
        id = result.user.id;
    }
    const std::filesystem::path session = folder.path / "account-session";
    struct stat info {};
    // Also proves that the file exists, since Bytes would read a missing one as an empty token.
    ASSERT_EQ(::stat(session.c_str(), &info), 0);
    // The mask removes the file type bits. 0600 lets only the owner read and write the token,
    // which is enough to open the session.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    // Kept so that the same token can be put back after the sign-out has deleted the file.
    const std::string token = Bytes(session);
    EXPECT_EQ(Bytes(folder.path / "accounts.sqlite").find(token), std::string::npos) << "the token is stored in clear";
    {
        // The restart: the user is there right after opening, with no sign-in call, and the
        // display name has come back from the store.
        Service s(folder.path);
        ASSERT_NE(s->CurrentUser(), nullptr);
        EXPECT_EQ(s->CurrentUser()->id, id);
        EXPECT_EQ(s->CurrentUser()->displayName, "Keeper");
        s->SignOut();
        EXPECT_EQ(s->CurrentUser(), nullptr);
        EXPECT_FALSE(std::filesystem::exists(session));
    }
    // Put back, the old token opens nothing: its hash went from the store.
    { std::ofstream(session, std::ios::binary) << token; }
    Service s(folder.path);
    EXPECT_EQ(s->CurrentUser(), nullptr);
    // A session file whose token is no longer known is deleted while opening, so it is not tried
    // again at the next start.
    EXPECT_FALSE(std::filesystem::exists(session));
}

TEST(AccountService, AnAnonymousSignInReturnsTheRestoredGuestAndDoesNotShiftTheGamesRandomDraws) {
    ScratchFolder folder;
    // Takes the first number that seed 7 gives and then seeds again. If the service drew from this
    // generator while making ids or tokens, the same call further down would give a different
    // number.
    engine::Random::InitState(7);
    const int expected = engine::Random::Range(0, 1000000);
    engine::Random::InitState(7);
    std::string id;
    {
        Service s(folder.path);
        const AuthResult first = Anonymous(s);
        ASSERT_TRUE(first.IsCompletedSuccessfully());
        EXPECT_TRUE(first.user.isAnonymous);
        EXPECT_TRUE(IsUserId(first.user.id)) << first.user.id;
        id = first.user.id;
        EXPECT_EQ(Anonymous(s).user.id, id) << "a guest signed in stays the same guest";
    }
    EXPECT_EQ(engine::Random::Range(0, 1000000), expected);
    // A second restart on the folder. The guest must come back from the session and not be created
    // anew.
    Service s(folder.path);
    ASSERT_NE(s->CurrentUser(), nullptr);
    EXPECT_EQ(Anonymous(s).user.id, id) << "the restored guest is returned";
    // After an e-mail log-in a guest sign-in makes a new guest.
    ASSERT_TRUE(Register(s, "other@example.com", "password1").IsCompletedSuccessfully());
    const AuthResult guest = Anonymous(s);
    EXPECT_NE(guest.user.id, id);
    EXPECT_TRUE(guest.user.isAnonymous);
}

TEST(AccountService, ProviderCredentialsAreCheckedBeforeTheSignIn) {
    ScratchFolder folder;
    Service s(folder.path);
    std::string error;
    // Loading from the service's own folder gives the same key the service checks with, so tokens
    // signed here count as genuine.
    auto key = platform::CredentialKey::Load(folder.path, &error);
    ASSERT_TRUE(key) << error;
    const std::int64_t now = platform::CredentialKey::Now();
    const std::string good = key->Sign(platform::Credential::Facebook, "subject-1", now + 60);

    ScratchFolder elsewhere;
    auto otherKey = platform::CredentialKey::Load(elsewhere.path, &error);
    ASSERT_TRUE(otherKey) << error;
    std::string tampered = good;
    // Picks a letter that differs from the present one, so the token is changed whatever it held
    // at this place.
    tampered[2] = tampered[2] == 'A' ? 'B' : 'A';

    struct Case {
        const char* name;
        platform::Credential credential;
        std::string error;
    };
    // A foreign key, a changed payload, plain text and an empty token all give this one message;
    // only expiry and a wrong provider, found on correctly signed tokens, have their own.
    const std::string forged = "The supplied credential is malformed or has been tampered with.";
    const Case cases[] = {
        {"signed with another device's key", {platform::Credential::Facebook, otherKey->Sign("facebook.com", "subject-1", now + 60)}, forged},
        {"payload changed", {platform::Credential::Facebook, tampered}, forged},
        {"not a token", {platform::Credential::Facebook, "hello"}, forged},
        {"empty", {platform::Credential::Facebook, ""}, forged},
        {"expired", {platform::Credential::Facebook, key->Sign("facebook.com", "subject-1", now - 1)},
         "The supplied credential has expired."},
        {"another provider's", {platform::Credential::Google, good}, "The supplied credential belongs to another provider."},
    };
    // No refused credential may sign anyone in, so the cases can share one service and each starts
    // with nobody signed in.
    for (const Case& c : cases) {
        const AuthResult result = Await([&](auto done) { s->SignInWithCredential(c.credential, done); });
        EXPECT_TRUE(result.IsFaulted()) << c.name;
        EXPECT_EQ(result.error, c.error) << c.name;
        EXPECT_EQ(s->CurrentUser(), nullptr) << c.name;
    }

    // `good` was just refused as a Google credential, and that must not use it up. It is valid for
    // 60 s from the start of the test.
    const AuthResult signedIn =
        Await([&](auto done) { s->SignInWithCredential(platform::Credential::FacebookCredential(good), done); });
    ASSERT_TRUE(signedIn.IsCompletedSuccessfully()) << signedIn.error;
    EXPECT_EQ(signedIn.user.providerId, "facebook.com");
    EXPECT_TRUE(IsUserId(signedIn.user.id)) << signedIn.user.id;
    // The id is the keyed hash of provider and subject: the same account every time, another
    // one for the same subject at another provider.
    EXPECT_EQ(signedIn.user.id, key->AccountIdOf("facebook.com", "subject-1"));
    // Opened while the first service is still alive, so two services use one store here. The new
    // token is signed separately, yet it leads to the same account.
    Service again(folder.path);
    const AuthResult later = Await([&](auto done) {
        again->SignInWithCredential({platform::Credential::Facebook, key->Sign("facebook.com", "subject-1", now + 60)}, done);
    });
    EXPECT_EQ(later.user.id, signedIn.user.id);
    EXPECT_NE(key->AccountIdOf("google.com", "subject-1"), signedIn.user.id);
}

TEST(AccountService, AStoreOfAnotherKindIsRefusedAndLeftAsItIs) {
    ScratchFolder folder;
    const auto file = folder.path / "accounts.sqlite";
    // A text file in the store's place is not a database at all.
    { std::ofstream(file) << "not a database, but the player's notes"; }
    // Taken before the attempt to open, so the last check can show that a refused file is kept
    // byte for byte and not replaced by a new store.
    const std::string before = Bytes(file);
    std::string error;
    EXPECT_FALSE(platform::AccountStore::Open(file, &error));
    EXPECT_NE(error.find("cannot open account store"), std::string::npos) << error;
    EXPECT_EQ(Bytes(file), before);
}

} // namespace
