#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

class IdentityProviders;

struct FacebookLoginResult {
    bool cancelled = false;
    std::string error;  // empty when the log-in went through
};

// The local Facebook layer: the parts of the SDK the log-in uses. Configured (a
// "facebookAppId" setting), it logs the device's own account in, whose access token is a
// signed credential. Not configured, it still initialises, and its hidden and shown hook
// works, but a log-in leaves it not logged in. Completions go through the CompletionQueue.
class FacebookLogin {
public:
    using InitDelegate = std::function<void()>;
    using HideDelegate = std::function<void(bool isGameShown)>;
    using LoginDelegate = std::function<void(const FacebookLoginResult&)>;

    explicit FacebookLogin(IdentityProviders& owner) : owner(owner) {}
    ~FacebookLogin();
    FacebookLogin(const FacebookLogin&) = delete;
    FacebookLogin& operator=(const FacebookLogin&) = delete;

    bool IsInitialized() const { return initialized; }
    // `onHideUnity` hears every change of AppLifecycle from then on.
    void Init(InitDelegate onInitComplete, HideDelegate onHideUnity);
    void ActivateApp() { ++activations; }
    int Activations() const { return activations; }

    bool IsLoggedIn() const { return !accessToken.empty(); }
    void LogInWithReadPermissions(std::vector<std::string> permissions, LoginDelegate done);
    // The current access token's text; empty while not logged in.
    const std::string& CurrentAccessToken() const { return accessToken; }
    const std::vector<std::string>& GrantedPermissions() const { return granted; }
    void LogOut();

    void SetConfigured(bool value) { configured = value; }
    bool IsConfigured() const { return configured; }

private:
    IdentityProviders& owner;
    bool configured = false;
    bool initialized = false;
    int activations = 0;
    int lifecycleListener = 0;
    std::string accessToken;
    std::vector<std::string> granted;
};

} // namespace platform
