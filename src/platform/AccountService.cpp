#include "platform/AccountService.h"

#include <utility>

namespace platform {

const AccountUser* AccountService::CurrentUser() const {
    return currentUser ? &*currentUser : nullptr;
}

void AccountService::SignOut() {
    currentUser.reset();
}

bool AccountService::SetSignedInUser(AccountUser user) {
    if (!IsValidUserId(user.id)) return false;
    currentUser = std::move(user);
    return true;
}

bool AccountService::IsValidUserId(const std::string& id) {
    return !id.empty() && id.find('/') == std::string::npos && id.find('\0') == std::string::npos;
}

} // namespace platform
