#pragma once

#include <functional>
#include <string>

namespace platform {

class IdentityProviders;

struct GoogleSignInConfiguration {
    std::string webClientId;
    bool requestIdToken = false;
};

struct GoogleSignInResult {
    enum class Status { Success, Cancelled, Faulted };
    Status status = Status::Faulted;
    std::string error;
    std::string idToken;  // on success, when the configuration requested one
};

// The local Google Sign-In layer. Configured (the "googleWebClientId" setting, which the
// sign-in's configuration must name), it signs the device's own account in and gives an ID
// token that is a signed credential. Otherwise the sign-in faults with a text. Results go
// through the CompletionQueue.
class GoogleSignIn {
public:
    explicit GoogleSignIn(IdentityProviders& owner) : owner(owner) {}

    void Configure(GoogleSignInConfiguration configuration) { config = std::move(configuration); }
    void SignIn(std::function<void(const GoogleSignInResult&)> done);

    void SetWebClientId(std::string id) { webClientId = std::move(id); }

private:
    IdentityProviders& owner;
    GoogleSignInConfiguration config;
    std::string webClientId;  // the app's, from the settings; empty when not configured
};

} // namespace platform
