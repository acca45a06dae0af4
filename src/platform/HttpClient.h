#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// One HTTP transfer: what is asked, then, once done, what came back. Requests are sent with
// HttpClient::Send and progress only while the client is polled (or waited on).
struct HttpRequest {
    std::string method = "GET";  // any method may carry a body, a GET too
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;  // sent in this order
    std::string body;
    // The whole transfer's limit in seconds; none: the client's.
    std::optional<double> transferLimitSeconds;
    // The largest answer body taken; a larger one is a transport failure.
    std::size_t maxBodyBytes = std::size_t{1} << 20;
};

// The outcome of a transfer. `status` is the answer's HTTP status, 0 when no answer came.
struct HttpResponse {
    bool done = false;
    long status = 0;
    bool transportError = false;  // no usable answer: refused, unreachable, timed out, too large...
    bool httpError = false;       // an answer with a status of 400 or more
    std::string error;            // what went wrong, empty when nothing did
    std::string body;             // the answer's bytes, as sent

    std::string StatusText() const { return std::to_string(status); }
    const std::uint8_t* Bytes() const { return reinterpret_cast<const std::uint8_t*>(body.data()); }
};

// HTTP and HTTPS on libcurl's multi interface, driven from the main loop: Poll() moves every
// transfer on without blocking and never starts a thread of its own. Every transfer has time
// limits, keeps TLS verification on, follows at most 5 redirects to http or https addresses
// only, and sends only the headers it was given (no "Expect:", no "Accept: */*" and no
// form Content-Type of libcurl's own). An address holding a blank or a control character, or a
// header that could split the request, is a transport failure and nothing is sent.
class HttpClient {
public:
    static constexpr std::size_t MaxPictureBytes = std::size_t{8} << 20;
    static constexpr int MaxRedirects = 5;

    struct Limits {
        double connectSeconds = 5.0;
        double transferSeconds = 10.0;
    };

    explicit HttpClient(Limits limits);
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // The process-wide client; nullptr until set. The app sets one with the settings' limits.
    static HttpClient* Default();
    static void SetDefault(std::unique_ptr<HttpClient> client);

    // Starts a transfer. The answer fills in as the client is polled; a request refused before
    // sending is done at once. Dropping the handle does not stop the transfer: it still runs to
    // its end or its limit.
    std::shared_ptr<const HttpResponse> Send(HttpRequest request);
    // A GET of a picture's bytes (at most MaxPictureBytes).
    std::shared_ptr<const HttpResponse> GetPicture(const std::string& url);

    // Moves every transfer on without waiting; finished ones are marked done.
    void Poll();
    // Drives the transfers in place until `response` is done (its limit bounds the wait).
    void Wait(const std::shared_ptr<const HttpResponse>& response);
    std::size_t Running() const { return transfers.size(); }
    const Limits& limits() const { return timeLimits; }

    // What Send refuses before sending anything.
    static bool IsSendableUrl(const std::string& url);
    static bool IsSendableHeader(const std::string& name, const std::string& value);

private:
    struct Transfer;

    void Finish(Transfer& transfer, int curlCode);

    Limits timeLimits;
    void* multi = nullptr;  // CURLM
    std::vector<std::unique_ptr<Transfer>> transfers;
};

} // namespace platform
