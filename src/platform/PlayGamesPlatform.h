#pragma once

#include <functional>
#include <string>

namespace platform {

class IdentityProviders;

struct PlayGamesClientConfiguration {
    bool requestServerAuthCode = false;
    bool forceRefresh = false;
};

// The local Play Games layer. Configured (a "playGamesClientId" setting), it authenticates the
// device's own player and, when the configuration asked for one, gives a server auth code that
// is a signed credential. Not configured, authentication answers false. Results go through
// the CompletionQueue.
class PlayGamesPlatform {
public:
    explicit PlayGamesPlatform(IdentityProviders& owner) : owner(owner) {}

    void InitializeInstance(PlayGamesClientConfiguration configuration);
    void SetDebugLogEnabled(bool on) { debugLog = on; }
    bool DebugLogEnabled() const { return debugLog; }
    // Makes it the active social platform.
    void Activate() { active = true; }
    bool IsActive() const { return active; }

    void Authenticate(std::function<void(bool success)> done);
    bool IsAuthenticated() const { return authenticated; }
    // Empty unless authenticated with a configuration that requested one.
    const std::string& GetServerAuthCode() const { return serverAuthCode; }

    void SetConfigured(bool value) { configured = value; }
    bool IsConfigured() const { return configured; }

private:
    IdentityProviders& owner;
    PlayGamesClientConfiguration config;
    bool configured = false;
    bool initialized = false;
    bool debugLog = false;
    bool active = false;
    bool authenticated = false;
    std::string serverAuthCode;
};

} // namespace platform
