#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

namespace platform {

// The system browser, as the game sees it: Open hands a web page's address to whatever the
// process installed as Current. Only http and https addresses are handed on; any other text
// (another scheme, no host, spaces or control characters) is refused before it goes anywhere.
class Browser {
public:
    virtual ~Browser() = default;

    // False with *error set when the address is refused or the page could not be handed on.
    // Returns at once: nothing waits for the page or for the program that shows it.
    bool Open(const std::string& url, std::string* error = nullptr);

    static bool IsWebAddress(std::string_view url);

    // The installed browser; nullptr until one is set (tests install a recording one).
    static Browser* Current();
    static void SetCurrent(std::unique_ptr<Browser> browser);

protected:
    // Called only with an address that passed IsWebAddress.
    virtual bool Launch(const std::string& url, std::string* error) = 0;
};

// The desktop's opener program (xdg-open), started with the address as its one argument: an
// argument vector, never a shell, so the address is never parsed as a command. The opener is
// not waited on; Reap, polled by the main loop, collects the ones that have exited.
class SystemBrowser : public Browser {
    std::string opener;
    std::vector<pid_t> running;

public:
    // `opener` is looked up on PATH when it holds no '/'.
    explicit SystemBrowser(std::string opener = "xdg-open");
    ~SystemBrowser() override;

    // Collects every opener that has exited, without blocking.
    void Reap();
    // Openers started and not yet collected.
    std::size_t Running() const { return running.size(); }

protected:
    bool Launch(const std::string& url, std::string* error) override;
};

} // namespace platform
