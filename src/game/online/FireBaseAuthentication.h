#pragma once

#include <memory>

#include "platform/AccountService.h"

// The static holder through which every online part finds the account service and the
// signed-in user. Both handles stay empty until the services' dependency check at the
// menu's start has succeeded.
class FireBaseAuthentication {
public:
    FireBaseAuthentication() = delete;

    static inline std::shared_ptr<platform::AccountService> Auth;
    // Whether the outside services' app is available.
    static inline bool App = false;

    // The current user of Auth; nullptr without Auth or while nobody is signed in.
    static const platform::AccountUser* CurrentUser();
};
