/*
 * Drives the three sign-in providers over a scratch folder: without settings, with settings, and
 * with a clock moved to the end of a credential's lifetime. The providers, the app state, the
 * clock and the completion queue are process-wide, so the tests share them. Configure must come
 * before Current is used, and a log-in's outcome can be read only after
 * CompletionQueue::DeliverPending has run its callback. The tokens obtained that way become
 * credentials for an AccountService opened on the same folder.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "platform/AccountService.h"
#include "platform/AppLifecycle.h"
#include "platform/CompletionQueue.h"
#include "platform/CredentialKey.h"
#include "platform/IdentityProviders.h"
#include "platform/Settings.h"
#include "support/ScratchFolder.h"

namespace {

using platform::IdentityProviders;

// A scratch data folder; the providers, the app's state and the queue are reset when it goes.
struct ScratchFolder : testing_support::ScratchFolder {
    // Each test declares its folder first, so this runs after the test's other locals are gone,
    // and before the base class's destructor. Without the resets the next test would start with
    // this one's providers and pending completions.
    ~ScratchFolder() {
        IdentityProviders::Reset();
        platform::AppLifecycle::Reset();
        platform::CompletionQueue::Clear();
    }
};

// The Google id has to equal the webClientId that a test passes to google.Configure; a different
// one makes the sign-in fault.
platform::Settings AllConfigured() {
    platform::Settings settings;
    settings.facebookAppId = "fb-app";
    settings.playGamesClientId = "pg-client";
    settings.googleWebClientId = "web-client";
    return settings;
}

// Gives only the permission bits. A file that cannot be examined gives 0, so a missing file fails
// a comparison with 0600 instead of passing it.
unsigned ModeOf(const std::filesystem::path& file) {
    struct stat info {};
    return ::stat(file.c_str(), &info) == 0 ? info.st_mode & 0777 : 0;
}

// Not configured: Facebook initialises and its hook hears the app hidden and shown, but its
// log-in leaves it logged out; Play Games answers false; Google faults with a text.
TEST(IdentityProviders, UnconfiguredProvidersFailCleanly) {
    ScratchFolder folder;
    IdentityProviders::Configure(folder.path, platform::Settings{});
    IdentityProviders& providers = IdentityProviders::Current();

    bool initialised = false;
    std::vector<bool> shown;
    // The two callbacks arrive by different routes: the first waits in the completion queue, while
    // the second is called during SetShown, which is why shown is checked before anything is
    // delivered. IsInitialized is already true while the first is still waiting.
    providers.facebook.Init([&] { initialised = true; }, [&](bool isGameShown) { shown.push_back(isGameShown); });
    EXPECT_TRUE(providers.facebook.IsInitialized());
    platform::AppLifecycle::SetShown(false);
    platform::AppLifecycle::SetShown(false);  // no change, no call
    platform::AppLifecycle::SetShown(true);
    EXPECT_EQ(shown, (std::vector<bool>{false, true}));

    // The optionals keep "no answer yet" apart from an answer that reports failure.
    std::optional<platform::FacebookLoginResult> facebook;
    providers.facebook.LogInWithReadPermissions({"public_profile", "email"}, [&](const auto& r) { facebook = r; });
    std::optional<bool> playGames;
    providers.playGames.InitializeInstance({.requestServerAuthCode = true, .forceRefresh = false});
    providers.playGames.Authenticate([&](bool success) { playGames = success; });
    std::optional<platform::GoogleSignInResult> google;
    providers.google.Configure({.webClientId = "", .requestIdToken = true});
    providers.google.SignIn([&](const auto& r) { google = r; });
    // This tests whether the optionals hold anything, not what they hold: a playGames containing
    // false would count as arrived and fail here.
    EXPECT_FALSE(initialised || facebook || playGames || google) << "a completion came before the main loop ran it";

    platform::CompletionQueue::DeliverPending();
    EXPECT_TRUE(initialised);
    // Stops the test before the dereferences below if an answer never came.
    ASSERT_TRUE(facebook && playGames && google);
    EXPECT_FALSE(providers.facebook.IsLoggedIn());
    EXPECT_TRUE(providers.facebook.CurrentAccessToken().empty());
    EXPECT_FALSE(*playGames);
    EXPECT_TRUE(providers.playGames.GetServerAuthCode().empty());
    EXPECT_EQ(google->status, platform::GoogleSignInResult::Status::Faulted);
    EXPECT_EQ(google->error, "Google Sign-In is not configured on this device.");
    EXPECT_TRUE(std::filesystem::is_empty(folder.path)) << "an unconfigured provider made files";
}

// Configured: each signs the device's own account in, with a credential the account service
// takes; the account is the same at the next start.
TEST(IdentityProviders, ConfiguredProvidersSignTheDevicesAccountIn) {
    ScratchFolder folder;
    IdentityProviders::Configure(folder.path, AllConfigured());
    auto service = std::make_shared<platform::AccountService>(folder.path);
    ASSERT_TRUE(service->Open());

    // Runs one full round of log-ins and returns the credentials in a fixed order: Facebook, Play
    // Games, Google. It fetches Current on each call because Configure runs again between the two
    // rounds. Empty callbacks are enough for Facebook and Play Games, whose tokens are read from
    // the provider afterwards; Google hands its token only to the callback.
    auto tokens = [] {
        IdentityProviders& providers = IdentityProviders::Current();
        providers.facebook.Init({}, {});
        providers.facebook.LogInWithReadPermissions({"public_profile", "email"}, {});
        providers.playGames.InitializeInstance({.requestServerAuthCode = true, .forceRefresh = false});
        providers.playGames.Authenticate({});
        std::string idToken;
        providers.google.Configure({.webClientId = "web-client", .requestIdToken = true});
        providers.google.SignIn([&](const platform::GoogleSignInResult& r) {
            EXPECT_EQ(r.status, platform::GoogleSignInResult::Status::Success) << r.error;
            idToken = r.idToken;
        });
        // Must come before the return: the Google callback writes to the local idToken, and the
        // other tokens are read just below.
        platform::CompletionQueue::DeliverPending();
        return std::vector<platform::Credential>{
            platform::Credential::FacebookCredential(providers.facebook.CurrentAccessToken()),
            platform::Credential::PlayGamesCredential(providers.playGames.GetServerAuthCode()),
            platform::Credential::GoogleCredential(idToken, {}),
        };
    };
    auto signIn = [&](const platform::Credential& credential) {
        platform::AuthResult got;
        service->SignInWithCredential(credential, [&](const platform::AuthResult& r) { got = r; });
        // The callback fills the local got by reference, so it has to run before this lambda
        // returns.
        platform::CompletionQueue::DeliverPending();
        EXPECT_TRUE(got.IsCompletedSuccessfully()) << credential.provider << ": " << got.error;
        return got.user.id;
    };

    std::vector<std::string> ids;
    for (const platform::Credential& credential : tokens()) ids.push_back(signIn(credential));
    EXPECT_NE(ids[0], ids[1]);
    EXPECT_NE(ids[1], ids[2]);
    EXPECT_EQ(ModeOf(folder.path / "credential.key"), 0600u);
    EXPECT_EQ(ModeOf(folder.path / "device-accounts.json"), 0600u);

    // The next start: the same subjects, so the same accounts.
    IdentityProviders::Configure(folder.path, AllConfigured());
    std::vector<std::string> again;
    // The service is still the one opened above; only the providers were configured anew. Equal
    // ids in the same order therefore show that each provider named the same account again.
    for (const platform::Credential& credential : tokens()) again.push_back(signIn(credential));
    EXPECT_EQ(again, ids);

    // A Google configuration naming another client faults.
    std::optional<platform::GoogleSignInResult> google;
    IdentityProviders::Current().google.Configure({.webClientId = "someone-else", .requestIdToken = true});
    IdentityProviders::Current().google.SignIn([&](const auto& r) { google = r; });
    platform::CompletionQueue::DeliverPending();
    ASSERT_TRUE(google);
    EXPECT_EQ(google->status, platform::GoogleSignInResult::Status::Faulted);
}

TEST(IdentityProviders, ACredentialIsGoodUntilItsLifetimeEnds) {
    ScratchFolder folder;
    std::int64_t now = 1'000'000;
    // Set before the log-in so that the token is issued at 1'000'000. The lambda reads now by
    // reference, so assigning to now is enough to move the time.
    platform::CredentialKey::SetClock([&] { return now; });
    IdentityProviders::Configure(folder.path, AllConfigured());
    auto service = std::make_shared<platform::AccountService>(folder.path);
    ASSERT_TRUE(service->Open());
    IdentityProviders& providers = IdentityProviders::Current();
    providers.facebook.Init({}, {});
    providers.facebook.LogInWithReadPermissions({}, {});
    platform::CompletionQueue::DeliverPending();
    const auto credential = platform::Credential::FacebookCredential(providers.facebook.CurrentAccessToken());

    // Both pairs are built before the loop body first runs, so the assignment to now does not
    // shift the second one. The same credential is tried at 1'000'000 + Lifetime - 1, where it is
    // accepted, and one unit later, where it is refused: the end itself is already too late.
    for (const auto& [at, accepted] : {std::pair{now + platform::CredentialKey::Lifetime - 1, true},
                                       std::pair{now + platform::CredentialKey::Lifetime, false}}) {
        now = at;
        platform::AuthResult got;
        service->SignInWithCredential(credential, [&](const platform::AuthResult& r) { got = r; });
        platform::CompletionQueue::DeliverPending();
        EXPECT_EQ(got.IsCompletedSuccessfully(), accepted) << at;
    }
    // Takes away the clock that refers to the local now before that variable goes out of scope.
    platform::CredentialKey::SetClock({});
}

} // namespace
