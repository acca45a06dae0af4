/*
 * Covers which addresses are accepted, how the system opener is started and collected, and which
 * browser object is current for the process. The address table runs against a recording double,
 * while the launch test writes a shell script into a temporary folder and really starts it. That
 * script and the test talk through two files: one appears once the arguments are recorded, the
 * other tells the script to exit. Children are collected by polling, and the closing check asks
 * the kernel about the whole process, so it needs a process with no other children.
 */
#include "platform/Browser.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include <sys/stat.h>
#include <sys/wait.h>

#include "support/RecordingBrowser.h"

namespace {

namespace fs = std::filesystem;

struct AddressCase {
    const char* url;
    bool web;
};

// Owns a fresh directory for one scope and deletes it with its contents at the end. mkdtemp
// rewrites the X's in place, hence the mutable string buffer. If it fails, path stays empty, which
// is how a caller can tell.
class TempFolder {
public:
    fs::path path;
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "gorvo_browser_XXXXXX").string();
        if (mkdtemp(pattern.data())) path = pattern;
    }
    ~TempFolder() {
        // The error_code overload reports file system errors without throwing; an exception
        // leaving a destructor would end the process.
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
};

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Polls the browser's reaping until every opener is collected, at most about ten seconds.
bool ReapAll(platform::SystemBrowser& browser) {
    for (int i = 0; i < 1000 && browser.Running() > 0; ++i) {
        browser.Reap();
        if (browser.Running() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return browser.Running() == 0;
}

} // namespace

TEST(Browser, OnlyHttpAndHttpsAddressesWithAHostAreHandedOn) {
    const AddressCase cases[] = {
        {"https://www.example.com", true},
        {"http://example.com/page?x=1#top", true},
        {"HTTPS://Example.com/Channel", true},
        {"https://example.com:8443", true},
        {"", false},
        {"example.com", false},
        {"ftp://example.com", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@example.com", false},
        {"https:example.com", false},
        {"http:/example.com", false},
        {"https://", false},
        {"http:///path", false},
        {"https://?q", false},
        {"https://exa mple.com", false},
        {"https://example.com/\n--help", false},
        {"https://example.com/\t", false},
        {"-https://example.com", false},
        {" https://example.com", false},
    };
    for (const AddressCase& c : cases) {
        // A fresh recorder for each row, so the count of opened addresses is 0 or 1 for that row
        // alone.
        testing_support::RecordingBrowser browser;
        std::string error;
        EXPECT_EQ(platform::Browser::IsWebAddress(c.url), c.web) << c.url;
        EXPECT_EQ(browser.Open(c.url, &error), c.web) << c.url;
        EXPECT_EQ(browser.opened.size(), c.web ? 1u : 0u) << c.url;
        EXPECT_EQ(error.empty(), c.web) << c.url;
    }
    // The address is well formed apart from its size, 20 + 4096 = 4116 characters, so only a
    // length limit can refuse it.
    EXPECT_FALSE(platform::Browser::IsWebAddress("https://example.com/" + std::string(4096, 'a')));
}

// The opener gets the address as its one argument, untouched by any shell, and the call does
// not wait for it: the opener here blocks until the test lets it go, and is collected after.
TEST(Browser, TheSystemOpenerGetsTheAddressAsOneArgumentIsNotWaitedOnAndIsReaped) {
    TempFolder folder;
    ASSERT_FALSE(folder.path.empty());
    const fs::path record = folder.path / "arguments";
    const fs::path go = folder.path / "go";
    const fs::path opener = folder.path / "opener";
    {
        std::ofstream script(opener);
        // Writes the argument count and the first argument on separate lines to a .tmp file, then
        // renames it. The rename happens within one folder, so the polling test sees either no
        // record or a complete one.
        script << "#!/bin/sh\n"
               << "printf '%s\\n' \"$#\" \"$1\" > '" << record.string() << ".tmp'\n"
               << "mv '" << record.string() << ".tmp' '" << record.string() << "'\n"
               << "while [ ! -e '" << go.string() << "' ]; do sleep 0.01; done\n";
    }
    // The stream had to be closed by the scope above first: a file still open for writing cannot
    // be executed on Linux.
    ASSERT_EQ(chmod(opener.c_str(), 0700), 0);

    platform::SystemBrowser browser(opener.string());
    // If a shell parsed this, one of the substitutions or separators could run touch and leave a
    // file named pwned in the working directory, which the last check looks for.
    const std::string url = "https://example.com/?q=$(touch%20pwned);touch${IFS}pwned|id&x=`id`'\"";
    std::string error;
    ASSERT_TRUE(browser.Open(url, &error)) << error;
    EXPECT_EQ(browser.Running(), 1u);
    for (int i = 0; i < 1000 && !fs::exists(record); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(fs::exists(record));
    EXPECT_EQ(ReadAll(record), "1\n" + url + "\n");
    browser.Reap();
    EXPECT_EQ(browser.Running(), 1u);  // still blocked: nothing waited for it

    std::ofstream(go).put('x');
    ASSERT_TRUE(ReapAll(browser));
    // No child of this process is left behind, exited or not.
    errno = 0;
    // With WNOHANG, waitpid gives 0 while a child still runs and a process id for an exited one
    // not yet collected. Only -1 with ECHILD means there are no children.
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
    EXPECT_FALSE(fs::exists("pwned"));
}

TEST(Browser, AnOpenerThatCannotStartIsReportedAndLeavesNothingRunning) {
    TempFolder folder;
    platform::SystemBrowser browser((folder.path / "no-such-opener").string());
    std::string error;
    EXPECT_FALSE(browser.Open("https://example.com", &error));
    EXPECT_NE(error.find("cannot start"), std::string::npos) << error;
    EXPECT_EQ(browser.Running(), 0u);

    // A refused address starts nothing at all.
    platform::SystemBrowser refusing("/bin/true");
    // This opener could be started, so a count of zero comes from refusing the address and not
    // from a failed start.
    EXPECT_FALSE(refusing.Open("file:///etc/passwd", &error));
    EXPECT_EQ(refusing.Running(), 0u);
}

TEST(Browser, TheInstalledBrowserIsTheOneTheGameCalls) {
    EXPECT_EQ(platform::Browser::Current(), nullptr);
    {
        testing_support::InstalledRecordingBrowser installed;
        ASSERT_EQ(platform::Browser::Current(), &installed.browser);
        EXPECT_TRUE(platform::Browser::Current()->Open("https://example.com/channel"));
        EXPECT_EQ(installed.Opened(), std::vector<std::string>{"https://example.com/channel"});
    }
    EXPECT_EQ(platform::Browser::Current(), nullptr);
}
