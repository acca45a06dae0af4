#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "online/FireBaseAuthentication.h"
#include "platform/AccountService.h"
#include "platform/DocumentDatabase.h"

namespace testing_support {

// The cloud side of a scenario test: a fresh document database in its own temporary folder as
// the default database, `user` signed in through a fresh account service in
// FireBaseAuthentication::Auth, and its deliveries run by the engine at the start of every
// frame. Declare it after the engine; everything is undone when it goes.
class CloudTestbed {
    engine::Engine& engine;
    int poller = 0;

public:
    std::filesystem::path folder;
    std::shared_ptr<platform::AccountService> account = std::make_shared<platform::AccountService>();
    std::string userId;  // the user signed in at the start
    std::vector<std::string> databaseErrors;

    explicit CloudTestbed(engine::Engine& engine, platform::AccountUser user = {"player-1", "Gorvo Tester"})
        : engine(engine), userId(user.id) {
        std::string pattern = (std::filesystem::temp_directory_path() / "gorvo_cloud_XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
        folder = pattern;
        std::string error;
        auto database = platform::DocumentDatabase::Open(folder / "documents.sqlite", &error);
        if (!database) throw std::runtime_error(error);
        database->onError = [this](const std::string& message) { databaseErrors.push_back(message); };
        platform::DocumentDatabase::SetDefault(std::move(database));
        EXPECT_TRUE(account->SetSignedInUser(std::move(user)));
        FireBaseAuthentication::Auth = account;
        FireBaseAuthentication::App = true;
        poller = engine.AddFramePoller([] {
            if (auto* database = platform::DocumentDatabase::Default()) database->DeliverPending();
        });
    }

    ~CloudTestbed() {
        engine.RemoveFramePoller(poller);
        FireBaseAuthentication::Auth.reset();
        FireBaseAuthentication::App = false;
        platform::DocumentDatabase::SetDefault(nullptr);
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    CloudTestbed(const CloudTestbed&) = delete;
    CloudTestbed& operator=(const CloudTestbed&) = delete;

    platform::DocumentDatabase& Database() const { return *platform::DocumentDatabase::Default(); }
    // "users/<id>" of the user signed in at the start.
    std::string UserPath() const { return "users/" + userId; }
    // That user's document as stored, nullopt when missing.
    std::optional<nlohmann::ordered_json> Document() const { return Database().Get(UserPath()); }
};

} // namespace testing_support
