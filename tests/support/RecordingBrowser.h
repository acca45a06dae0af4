#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Browser.h"

namespace testing_support {

// Stands for the system browser: every address handed on is recorded, nothing is started.
class RecordingBrowser : public platform::Browser {
public:
    std::vector<std::string> opened;

protected:
    bool Launch(const std::string& url, std::string*) override {
        opened.push_back(url);
        return true;
    }
};

// Installs a recording browser as the current one while it lives.
class InstalledRecordingBrowser {
public:
    RecordingBrowser& browser;

    InstalledRecordingBrowser() : browser(Install()) {}
    ~InstalledRecordingBrowser() { platform::Browser::SetCurrent(nullptr); }
    InstalledRecordingBrowser(const InstalledRecordingBrowser&) = delete;
    InstalledRecordingBrowser& operator=(const InstalledRecordingBrowser&) = delete;

    const std::vector<std::string>& Opened() const { return browser.opened; }

private:
    static RecordingBrowser& Install() {
        auto recording = std::make_unique<RecordingBrowser>();
        RecordingBrowser& kept = *recording;
        platform::Browser::SetCurrent(std::move(recording));
        return kept;
    }
};

} // namespace testing_support
