#pragma once

#include <string>

namespace platform {

// What an identity provider hands the account service for a sign-in: the provider's id and
// its signed token (an access token, a server auth code or an ID token).
struct Credential {
    std::string provider;
    std::string token;

    static constexpr const char* Facebook = "facebook.com";
    static constexpr const char* PlayGames = "playgames.google.com";
    static constexpr const char* Google = "google.com";

    static Credential FacebookCredential(std::string accessToken) { return {Facebook, std::move(accessToken)}; }
    static Credential PlayGamesCredential(std::string serverAuthCode) { return {PlayGames, std::move(serverAuthCode)}; }
    // The access token is not used: the ID token names the account.
    static Credential GoogleCredential(std::string idToken, const std::string& /*accessToken*/) {
        return {Google, std::move(idToken)};
    }
};

} // namespace platform
