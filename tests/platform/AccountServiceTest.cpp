#include <gtest/gtest.h>

#include "platform/AccountService.h"

namespace {

using platform::AccountService;
using platform::AccountUser;

TEST(AccountService, SignsInOnlyUsersWhoseIdIsOnePathSegment) {
    struct Case {
        std::string id;
        bool accepted;
    };
    const Case cases[] = {
        {"uid-42", true}, {"a", true}, {"", false}, {"users/uid", false}, {"uid/", false}, {std::string("u\0x", 3), false},
    };
    for (const Case& c : cases) {
        AccountService service;
        ASSERT_TRUE(service.SetSignedInUser({"before", "Earlier"}));
        EXPECT_EQ(service.SetSignedInUser({c.id, "Name"}), c.accepted) << c.id;
        ASSERT_NE(service.CurrentUser(), nullptr);
        // A refused sign-in leaves the earlier user signed in.
        EXPECT_EQ(service.CurrentUser()->id, c.accepted ? c.id : "before") << c.id;
        EXPECT_EQ(service.CurrentUser()->displayName, c.accepted ? "Name" : "Earlier") << c.id;
    }
}

TEST(AccountService, SignOutLeavesNobodySignedIn) {
    AccountService service;
    EXPECT_EQ(service.CurrentUser(), nullptr);
    ASSERT_TRUE(service.SetSignedInUser({"uid", "Player"}));
    service.SignOut();
    EXPECT_EQ(service.CurrentUser(), nullptr);
    ASSERT_TRUE(service.SetSignedInUser({"other", "Second"}));
    EXPECT_EQ(service.CurrentUser()->id, "other");
}

} // namespace
