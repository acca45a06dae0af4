/*
 * Serves canned answers on the loopback interface, so that a test can drive a real HTTP client and
 * then inspect what it sent. A test makes the server, registers routes, calls Start and later
 * reads Requests(). One background thread polls the listener, takes a connection, parses and
 * records the request, looks up its path and replies. Register routes before Start, because that
 * thread reads them without the lock.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace testing_support {

// An HTTP server of the test's own on 127.0.0.1 at a free port, answering one connection at a
// time in a thread of its own. It reads each request raw (request line, headers in the order
// sent, the body by its Content-Length, whatever the method) and answers with the route's
// canned answer, then closes the connection. An unknown path gets a 404.
class LocalHttpServer {
public:
    struct Seen {
        std::string method;
        std::string path;
        std::vector<std::pair<std::string, std::string>> headers;  // as sent, in order
        std::string body;
        bool Has(const std::string& name) const {
            for (const auto& [key, value] : headers)
                if (Lower(key) == Lower(name)) return true;
            return false;
        }
        // Names match whatever their case, and the first match wins. A missing header and an empty
        // one both give an empty string; Has tells them apart.
        std::string Header(const std::string& name) const {
            for (const auto& [key, value] : headers)
                if (Lower(key) == Lower(name)) return value;
            return {};
        }
    };
    struct Answer {
        Answer(int code = 200, std::string text = {}, std::vector<std::pair<std::string, std::string>> extra = {})
            : status(code), body(std::move(text)), headers(std::move(extra)) {}
        int status;
        std::string body;
        std::vector<std::pair<std::string, std::string>> headers;
        int delayMilliseconds = 0;  // before answering
        bool stall = false;         // never answers while the server lives
    };
    using Route = std::function<Answer(const Seen&)>;

    LocalHttpServer() {
        listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (listener < 0) throw std::runtime_error("cannot open a socket");
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        socklen_t length = sizeof address;
        // Port 0 lets the kernel choose a free port, and getsockname reads it back. Listening
        // begins here, so clients that connect before Start wait in the backlog.
        if (::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(listener, 16) != 0 ||
            ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            throw std::runtime_error("cannot listen on 127.0.0.1");
        port = ntohs(address.sin_port);
    }

    ~LocalHttpServer() {
        // The flag comes first so that the polling thread ends; the listener may close only once
        // that thread is done with it.
        stopping = true;
        if (thread.joinable()) thread.join();
        ::close(listener);
    }

    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    void On(const std::string& path, Answer answer) {
        routes[path] = [answer](const Seen&) { return answer; };
    }
    // The route runs on the server's thread, so what it captures must outlive the server and be
    // guarded if the test uses it too. A second route for a path replaces the first.
    void On(const std::string& path, Route route) { routes[path] = std::move(route); }

    // Call it once: assigning to a thread that is still joinable ends the program.
    void Start() {
        thread = std::thread([this] { Serve(); });
    }

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

    std::vector<Seen> Requests() {
        std::lock_guard<std::mutex> hold(lock);
        return seen;
    }

    static std::string Lower(std::string text) {
        for (char& c : text)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        return text;
    }

private:
    // Waits for data or the end of the server; false when the server is stopping.
    bool Readable(int fd) {
        while (!stopping) {
            pollfd entry{fd, POLLIN, 0};
            // The 20 ms timeout lets the loop notice the stop flag. Poll also reports a hang-up,
            // so after true the next recv may give 0 or an error.
            if (::poll(&entry, 1, 20) > 0) return true;
        }
        return false;
    }

    void Serve() {
        while (Readable(listener)) {
            const int connection = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (connection < 0) continue;
            Handle(connection);
            ::close(connection);
        }
    }

    void Handle(int connection) {
        std::string raw;
        std::size_t headerEnd = std::string::npos;
        char buffer[65536];
        // A recv may stop in mid-header or run on into the body, so bytes collect in raw until the
        // blank line shows.
        while ((headerEnd = raw.find("\r\n\r\n")) == std::string::npos) {
            if (!Readable(connection)) return;
            const ssize_t got = ::recv(connection, buffer, sizeof buffer, 0);
            if (got <= 0) return;
            raw.append(buffer, static_cast<std::size_t>(got));
        }
        Seen request;
        const std::string head = raw.substr(0, headerEnd);
        std::size_t lineEnd = head.find("\r\n");
        const std::string requestLine = head.substr(0, lineEnd);
        const std::size_t firstBlank = requestLine.find(' ');
        const std::size_t secondBlank = requestLine.find(' ', firstBlank + 1);
        request.method = requestLine.substr(0, firstBlank);
        // For "GET /a?b=1 HTTP/1.1" the blanks are at 3 and 10, which leaves the 6 characters
        // "/a?b=1". The query stays in the path, so a route for "/a" does not match it.
        request.path = requestLine.substr(firstBlank + 1, secondBlank - firstBlank - 1);
        while (lineEnd != std::string::npos && lineEnd < head.size()) {
            const std::size_t next = head.find("\r\n", lineEnd + 2);
            // lineEnd sits on the break before this header, hence the 2 to skip it.
            const std::string line = head.substr(lineEnd + 2, next == std::string::npos ? std::string::npos : next - lineEnd - 2);
            const std::size_t colon = line.find(':');
            if (colon != std::string::npos) {
                std::size_t valueStart = colon + 1;
                while (valueStart < line.size() && line[valueStart] == ' ') ++valueStart;
                request.headers.emplace_back(line.substr(0, colon), line.substr(valueStart));
            }
            lineEnd = next;
        }
        // Without this header the body counts as empty, whatever bytes followed the blank line.
        const std::string length = request.Header("Content-Length");
        const std::size_t bodyBytes = length.empty() ? 0 : std::stoul(length);
        std::string body = raw.substr(headerEnd + 4);
        while (body.size() < bodyBytes) {
            if (!Readable(connection)) return;
            const ssize_t got = ::recv(connection, buffer, sizeof buffer, 0);
            if (got <= 0) return;
            body.append(buffer, static_cast<std::size_t>(got));
        }
        request.body = body.substr(0, bodyBytes);
        {
            // Recorded before the answer goes out, so a client that has its answer finds its
            // request in Requests(). The lock is released before the route runs, so a route may
            // call Requests() itself.
            std::lock_guard<std::mutex> hold(lock);
            seen.push_back(request);
        }

        auto route = routes.find(request.path);
        const Answer answer = route == routes.end() ? Answer{404, "no such page"} : route->second(request);
        // Holds the client until the server is being destroyed, then the connection closes without
        // a reply.
        if (answer.stall) {
            while (!stopping) std::this_thread::sleep_for(std::chrono::milliseconds(10));
            return;
        }
        if (answer.delayMilliseconds > 0) std::this_thread::sleep_for(std::chrono::milliseconds(answer.delayMilliseconds));
        std::string reply = "HTTP/1.1 " + std::to_string(answer.status) + " Canned\r\n";
        for (const auto& [name, value] : answer.headers) reply += name + ": " + value + "\r\n";
        reply += "Content-Length: " + std::to_string(answer.body.size()) + "\r\nConnection: close\r\n\r\n" + answer.body;
        for (std::size_t sent = 0; sent < reply.size();) {
            // One send may take only part of the reply. MSG_NOSIGNAL makes writing to a closed
            // connection an error instead of a SIGPIPE, which would end the test process.
            const ssize_t put = ::send(connection, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
            if (put <= 0) return;
            sent += static_cast<std::size_t>(put);
        }
    }

    int listener = -1;
    int port = 0;
    std::thread thread;
    std::atomic<bool> stopping{false};
    std::map<std::string, Route> routes;
    std::mutex lock;
    std::vector<Seen> seen;
};

} // namespace testing_support
