#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/FacebookLogin.h"
#include "platform/GoogleSignIn.h"
#include "platform/PlayGamesPlatform.h"

namespace platform {

class CredentialKey;
struct Settings;

// The identity providers of this device: small local layers that answer as Facebook, Play
// Games and Google Sign-In would. Each is configured by its setting. A configured provider
// signs in the device's own account there: a subject made at its first use and kept in the
// data folder (device-accounts.json, 0600), in a credential signed with the data folder's
// CredentialKey.
class IdentityProviders {
public:
    static constexpr std::string_view SubjectsFileName = "device-accounts.json";

    FacebookLogin facebook{*this};
    PlayGamesPlatform playGames{*this};
    GoogleSignIn google{*this};

    // The process-wide set; none is configured until Configure.
    static IdentityProviders& Current();
    // A fresh set that keeps its files in `folder`, configured by `settings`.
    static void Configure(const std::filesystem::path& folder, const Settings& settings);
    // A fresh, unconfigured set (a test's or a run's end).
    static void Reset();

    IdentityProviders() = default;
    ~IdentityProviders();
    IdentityProviders(const IdentityProviders&) = delete;
    IdentityProviders& operator=(const IdentityProviders&) = delete;

    // A signed credential token for the device's account at `provider`, good for
    // CredentialKey::Lifetime; nullopt with `*error` set when the key or the subject fails.
    std::optional<std::string> SignedToken(std::string_view provider, std::string* error);

private:
    std::optional<std::string> Subject(std::string_view provider, std::string* error);

    std::filesystem::path folder;
    std::shared_ptr<CredentialKey> key;
};

} // namespace platform
