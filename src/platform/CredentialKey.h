#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Credential.h"

namespace platform {

// The device's secret key, made at the first run in the data folder (mode 0600; it is never
// in code or settings). The identity providers sign their credentials (provider, subject,
// expiry) with it, the account service checks them with it, and a provider account's user id
// is a keyed hash of provider and subject, so it never changes on this device.
class CredentialKey {
public:
    static constexpr std::string_view FileName = "credential.key";
    static constexpr std::int64_t Lifetime = 3600;  // seconds a signed credential stays good

    enum class Check { Valid, Forged, Expired, OtherProvider };

    // Reads the key, making it when missing; nullptr with `*error` set when it cannot be
    // read or made (a file of the wrong size is refused and left as it is).
    static std::shared_ptr<CredentialKey> Load(const std::filesystem::path& folder, std::string* error);
    ~CredentialKey();
    CredentialKey(const CredentialKey&) = delete;
    CredentialKey& operator=(const CredentialKey&) = delete;

    // A token for `subject` at `provider`, good until `expiresAt` (seconds since the epoch).
    std::string Sign(std::string_view provider, std::string_view subject, std::int64_t expiresAt) const;
    // Checks the token's signature, that it was made for the credential's provider and that
    // it has not expired at `now`; `*subject` gets the subject of a valid one.
    Check Verify(const Credential& credential, std::int64_t now, std::string* subject) const;
    // 20 characters of [A-Za-z0-9].
    std::string AccountIdOf(std::string_view provider, std::string_view subject) const;

    // Seconds since the epoch, for expiries; tests set it.
    static std::int64_t Now();
    static void SetClock(std::function<std::int64_t()> clock);

private:
    CredentialKey() = default;

    std::array<unsigned char, 32> signing{};
    std::array<unsigned char, 32> naming{};
};

} // namespace platform
