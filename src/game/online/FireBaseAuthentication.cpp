/*
 * Answers who is signed in, tolerating an account service not yet set.
 */
#include "online/FireBaseAuthentication.h"

const platform::AccountUser* FireBaseAuthentication::CurrentUser() {
    return Auth ? Auth->CurrentUser() : nullptr;
}
