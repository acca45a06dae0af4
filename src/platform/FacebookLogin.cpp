#include "platform/FacebookLogin.h"

#include <utility>

#include "platform/AppLifecycle.h"
#include "platform/CompletionQueue.h"
#include "platform/Credential.h"
#include "platform/IdentityProviders.h"

namespace platform {

FacebookLogin::~FacebookLogin() {
    if (lifecycleListener) AppLifecycle::RemoveListener(lifecycleListener);
}

void FacebookLogin::Init(InitDelegate onInitComplete, HideDelegate onHideUnity) {
    initialized = true;
    if (onHideUnity) {
        if (lifecycleListener) AppLifecycle::RemoveListener(lifecycleListener);
        lifecycleListener = AppLifecycle::AddListener(std::move(onHideUnity));
    }
    CompletionQueue::Post(std::move(onInitComplete));
}

void FacebookLogin::LogInWithReadPermissions(std::vector<std::string> permissions, LoginDelegate done) {
    FacebookLoginResult result;
    if (!initialized) {
        result.error = "The Facebook SDK is not initialised.";
    } else if (!configured) {
        result.error = "Facebook log-in is not configured on this device.";
    } else if (std::optional<std::string> token = owner.SignedToken(Credential::Facebook, &result.error)) {
        accessToken = std::move(*token);
        granted = std::move(permissions);
    }
    if (done) CompletionQueue::Post([done = std::move(done), result = std::move(result)] { done(result); });
}

void FacebookLogin::LogOut() {
    accessToken.clear();
    granted.clear();
}

} // namespace platform
