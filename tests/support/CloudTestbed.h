#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Prefs.h"
#include "engine/core/Engine.h"
#include "online/FireBaseAuthentication.h"
#include "online/FirebaseAuthenticationManager.h"
#include "platform/AccountService.h"
#include "platform/AppLifecycle.h"
#include "platform/CompletionQueue.h"
#include "platform/DocumentDatabase.h"
#include "platform/IdentityProviders.h"
#include "platform/Settings.h"
#include "support/ScratchFolder.h"

namespace testing_support {

// The online side of a scenario test, as a fresh launch has it: a scratch data folder holding a
// fresh document database (the default database) and the account service on its own
// accounts.sqlite (the default service, which the menu's dependency check opens), the identity
// providers configured by `settings`, and the deliveries of both run by the engine at the
// start of every frame. With a `user`, that user is signed in at once (as a guest, in memory)
// and FireBaseAuthentication::Auth is set, for tests that need no log-in; without one nobody is
// signed in and Auth stays empty until the menu's dependency check. Declare it after the
// engine; everything is undone when it goes.
class CloudTestbed {
    engine::Engine& engine;
    int documentPoller = 0;
    int completionPoller = 0;
    ScratchFolder scratch{"gorvo_cloud"};

public:
    static platform::AccountUser DefaultUser() { return {"player-1", "Gorvo Tester", true}; }

    std::filesystem::path folder;
    std::shared_ptr<platform::AccountService> account;
    std::string userId;  // the user signed in at the start
    std::vector<std::string> databaseErrors;
    std::vector<std::string> accountErrors;

    explicit CloudTestbed(engine::Engine& engine, std::optional<platform::AccountUser> user = DefaultUser(),
                          const platform::Settings& settings = {})
        : engine(engine) {
        folder = scratch.path;
        engine::Prefs::DeleteKey(FirebaseAuthenticationManager::LoginMethodKey);  // a first launch
        OpenStores(settings);
        if (user) {
            userId = user->id;
            EXPECT_TRUE(account->SetSignedInUser(std::move(*user)));
            FireBaseAuthentication::Auth = account;
            FireBaseAuthentication::App = true;
        }
        documentPoller = engine.AddFramePoller([] {
            if (auto* database = platform::DocumentDatabase::Default()) database->DeliverPending();
        });
        completionPoller = engine.AddFramePoller([] { platform::CompletionQueue::DeliverPending(); });
    }

    ~CloudTestbed() {
        engine.RemoveFramePoller(documentPoller);
        engine.RemoveFramePoller(completionPoller);
        CloseStores();
    }

    CloudTestbed(const CloudTestbed&) = delete;
    CloudTestbed& operator=(const CloudTestbed&) = delete;

    // A new launch on the same data folder: the stores closed and opened again, nobody signed in
    // in memory, Auth empty and the menu's start not yet seen.
    void Relaunch(const platform::Settings& settings = {}) {
        CloseStores();
        OpenStores(settings);
    }

    platform::DocumentDatabase& Database() const { return *platform::DocumentDatabase::Default(); }
    // "users/<id>" of the user signed in at the start.
    std::string UserPath() const { return "users/" + userId; }
    // That user's document as stored, nullopt when missing.
    std::optional<nlohmann::ordered_json> Document() const { return Database().Get(UserPath()); }

private:
    void OpenStores(const platform::Settings& settings) {
        std::string error;
        auto database = platform::DocumentDatabase::Open(folder / "documents.sqlite", &error);
        if (!database) throw std::runtime_error(error);
        database->onError = [this](const std::string& message) { databaseErrors.push_back(message); };
        platform::DocumentDatabase::SetDefault(std::move(database));
        account = std::make_shared<platform::AccountService>(folder);
        account->onError = [this](const std::string& message) { accountErrors.push_back(message); };
        platform::AccountService::SetDefault(account);
        platform::AppLifecycle::Reset();
        platform::IdentityProviders::Configure(folder, settings);
        FirebaseAuthenticationManager::MenuStartedOnce = false;
    }

    void CloseStores() {
        platform::CompletionQueue::Clear();
        FireBaseAuthentication::Auth.reset();
        FireBaseAuthentication::App = false;
        FirebaseAuthenticationManager::MenuStartedOnce = false;
        platform::AccountService::SetDefault(nullptr);
        account.reset();
        platform::IdentityProviders::Reset();
        platform::AppLifecycle::Reset();
        platform::DocumentDatabase::SetDefault(nullptr);
    }
};

} // namespace testing_support
