#include "platform/PlayGamesPlatform.h"

#include <utility>

#include "platform/CompletionQueue.h"
#include "platform/Credential.h"
#include "platform/IdentityProviders.h"

namespace platform {

void PlayGamesPlatform::InitializeInstance(PlayGamesClientConfiguration configuration) {
    config = configuration;
    initialized = true;
}

void PlayGamesPlatform::Authenticate(std::function<void(bool success)> done) {
    bool success = false;
    if (initialized && configured) {
        success = true;
        if (config.requestServerAuthCode) {
            std::optional<std::string> code = owner.SignedToken(Credential::PlayGames, nullptr);
            success = code.has_value();
            serverAuthCode = code ? std::move(*code) : std::string();
        }
    }
    authenticated = success;
    if (done) CompletionQueue::Post([done = std::move(done), success] { done(success); });
}

} // namespace platform
