#pragma once

#include <optional>
#include <string>

namespace platform {

struct AccountUser {
    std::string id;
    std::string displayName;
};

// The account service as the game sees it: who is signed in. The sign-in methods themselves
// (e-mail, social accounts, anonymous) call SetSignedInUser once their sign-in succeeded.
class AccountService {
    std::optional<AccountUser> currentUser;

public:
    // nullptr while nobody is signed in.
    const AccountUser* CurrentUser() const;
    void SignOut();
    // The id names the player's document, so it must be one path segment: an empty id or one
    // holding '/' (or a NUL) is refused with false, and whoever was signed in stays signed in.
    bool SetSignedInUser(AccountUser user);

    static bool IsValidUserId(const std::string& id);
};

} // namespace platform
