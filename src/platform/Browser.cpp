/*
 * Filters page addresses and starts a helper program for those that pass. Browser::Open runs
 * IsWebAddress first and only then the virtual Launch. SystemBrowser's Launch spawns the opener
 * and keeps its pid in running until Reap finds that it has ended; each Launch reaps first, so the
 * list does not depend on outside calls alone.
 */
#include "platform/Browser.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace platform {

namespace {

// Longer than any page address the game opens; anything beyond is not one.
constexpr std::size_t MaxAddressLength = 2048;

std::unique_ptr<Browser>& Installed() {
    static std::unique_ptr<Browser> browser;
    return browser;
}

// prefix must be lower case, since only text is folded.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}

} // namespace

bool Browser::IsWebAddress(std::string_view url) {
    if (url.empty() || url.size() > MaxAddressLength) return false;
    const bool controlOrSpace = std::any_of(url.begin(), url.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        // The unsigned value keeps UTF-8 bytes from 0x80 up from looking negative and being
        // refused as controls.
        return byte <= 0x20 || byte == 0x7f;
    });
    if (controlOrSpace) return false;
    std::string_view rest;
    if (StartsWithNoCase(url, "https://"))
        rest = url.substr(8);
    else if (StartsWithNoCase(url, "http://"))
        rest = url.substr(7);
    else
        return false;
    const std::size_t hostEnd = rest.find_first_of("/?#");
    return hostEnd != 0 && !rest.empty();
}

bool Browser::Open(const std::string& url, std::string* error) {
    if (!IsWebAddress(url)) {
        if (error) *error = "not an http or https address";
        return false;
    }
    return Launch(url, error);
}

Browser* Browser::Current() { return Installed().get(); }

void Browser::SetCurrent(std::unique_ptr<Browser> browser) { Installed() = std::move(browser); }

SystemBrowser::SystemBrowser(std::string opener) : opener(std::move(opener)) {}

SystemBrowser::~SystemBrowser() {
    // An opener still running is left to finish; the system collects it once this process ends.
    Reap();
}

void SystemBrowser::Reap() {
    std::erase_if(running, [](pid_t pid) {
        int status = 0;
        const pid_t answer = waitpid(pid, &status, WNOHANG);
        // An answer of 0 means still running, so the pid stays. An error other than EINTR, such as
        // ECHILD, means there is no child to wait for, and the pid is dropped.
        return answer == pid || (answer < 0 && errno != EINTR);
    });
}

bool SystemBrowser::Launch(const std::string& url, std::string* error) {
    Reap();
    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0) {
        if (error) *error = "cannot prepare the browser's start";
        return false;
    }
    // The opener reads nothing from the game's input.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    std::string program = opener;
    // argv takes non-const pointers, so it points into local copies.
    std::string address = url;
    char* argv[] = {program.data(), address.data(), nullptr};
    pid_t pid = 0;
    // The call returns the error number itself, which is why failed, not errno, goes to strerror.
    const int failed = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) {
        if (error) *error = "cannot start " + opener + ": " + std::strerror(failed);
        return false;
    }
    running.push_back(pid);
    return true;
}

} // namespace platform
