#include "platform/GoogleSignIn.h"

#include <utility>

#include "platform/CompletionQueue.h"
#include "platform/Credential.h"
#include "platform/IdentityProviders.h"

namespace platform {

void GoogleSignIn::SignIn(std::function<void(const GoogleSignInResult&)> done) {
    GoogleSignInResult result;
    if (webClientId.empty()) {
        result.error = "Google Sign-In is not configured on this device.";
    } else if (config.webClientId != webClientId) {
        result.error = "Google Sign-In is configured for another web client id.";
    } else if (!config.requestIdToken) {
        result.status = GoogleSignInResult::Status::Success;
    } else if (std::optional<std::string> token = owner.SignedToken(Credential::Google, &result.error)) {
        result.status = GoogleSignInResult::Status::Success;
        result.idToken = std::move(*token);
    }
    if (done) CompletionQueue::Post([done = std::move(done), result = std::move(result)] { done(result); });
}

} // namespace platform
