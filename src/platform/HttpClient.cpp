#include "platform/HttpClient.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include <curl/curl.h>

namespace platform {

namespace {

std::unique_ptr<HttpClient> defaultClient;

long Milliseconds(double seconds) {
    if (!(seconds > 0.0)) return 1;
    return static_cast<long>(std::min(std::ceil(seconds * 1000.0), 86400000.0));
}

bool IsTokenChar(unsigned char c) {
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
    return std::string_view("!#$%&'*+-.^_`|~").find(static_cast<char>(c)) != std::string_view::npos;
}

bool IsToken(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return IsTokenChar(static_cast<unsigned char>(c)); });
}

bool SameName(const std::string& a, const char* b) {
    const std::string_view other(b);
    return a.size() == other.size() && std::equal(a.begin(), a.end(), other.begin(), [](char x, char y) {
               auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
               return lower(x) == lower(y);
           });
}

bool StartsWithNoCase(const std::string& text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

std::shared_ptr<HttpResponse> Refused(std::string why) {
    auto response = std::make_shared<HttpResponse>();
    response->done = true;
    response->transportError = true;
    response->error = std::move(why);
    return response;
}

} // namespace

struct HttpClient::Transfer {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::shared_ptr<HttpResponse> response = std::make_shared<HttpResponse>();
    std::size_t maxBodyBytes = 0;
    bool tooLarge = false;
    char errorText[CURL_ERROR_SIZE] = {};

    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }

    static std::size_t Write(char* data, std::size_t size, std::size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        const std::size_t bytes = size * count;
        if (bytes > transfer.maxBodyBytes - transfer.response->body.size()) {
            transfer.tooLarge = true;
            return 0;  // ends the transfer
        }
        transfer.response->body.append(data, bytes);
        return bytes;
    }
};

HttpClient::HttpClient(Limits limits) : timeLimits(limits) {
    static std::once_flag initialised;
    std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    multi = curl_multi_init();
}

HttpClient::~HttpClient() {
    for (auto& transfer : transfers) {
        curl_multi_remove_handle(static_cast<CURLM*>(multi), transfer->easy);
        HttpResponse& response = *transfer->response;
        response.done = true;
        response.transportError = true;
        response.status = 0;
        response.body.clear();
        response.error = "the transfer was stopped";
    }
    transfers.clear();
    if (multi) curl_multi_cleanup(static_cast<CURLM*>(multi));
}

HttpClient* HttpClient::Default() { return defaultClient.get(); }

void HttpClient::SetDefault(std::unique_ptr<HttpClient> client) { defaultClient = std::move(client); }

bool HttpClient::IsSendableUrl(const std::string& url) {
    if (!StartsWithNoCase(url, "http://") && !StartsWithNoCase(url, "https://")) return false;
    return std::none_of(url.begin(), url.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte <= 0x20 || byte == 0x7f;
    });
}

bool HttpClient::IsSendableHeader(const std::string& name, const std::string& value) {
    return IsToken(name) && value.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos;
}

std::shared_ptr<const HttpResponse> HttpClient::Send(HttpRequest request) {
    if (!multi) return Refused("the HTTP client could not start");
    if (!IsToken(request.method)) return Refused("not a request method");
    if (!IsSendableUrl(request.url)) return Refused("not an http or https address without blanks or control characters");
    for (const auto& [name, value] : request.headers)
        if (!IsSendableHeader(name, value)) return Refused("a header name or value that cannot be sent");

    auto transfer = std::make_unique<Transfer>();
    transfer->easy = curl_easy_init();
    if (!transfer->easy) return Refused("the HTTP client could not start a transfer");
    transfer->maxBodyBytes = request.maxBodyBytes;
    CURL* easy = transfer->easy;

    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(MaxRedirects));
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(timeLimits.connectSeconds));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, Milliseconds(request.transferLimitSeconds.value_or(timeLimits.transferSeconds)));
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBodyBytes));
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Write);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());

    const bool sendsBody = !request.body.empty() || request.method == "POST" || request.method == "PUT" ||
                           request.method == "PATCH";
    if (request.method == "HEAD") {
        curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    } else if (request.method == "GET" && !sendsBody) {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    } else {
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }

    // The request's own headers, in order; then libcurl's own are switched off unless given.
    bool hasAccept = false, hasContentType = false, hasExpect = false;
    for (const auto& [name, value] : request.headers) {
        hasAccept = hasAccept || SameName(name, "Accept");
        hasContentType = hasContentType || SameName(name, "Content-Type");
        hasExpect = hasExpect || SameName(name, "Expect");
        // "Name;" is how libcurl sends a header with an empty value.
        const std::string line = value.empty() ? name + ";" : name + ": " + value;
        transfer->headers = curl_slist_append(transfer->headers, line.c_str());
    }
    if (!hasExpect) transfer->headers = curl_slist_append(transfer->headers, "Expect:");
    if (!hasAccept) transfer->headers = curl_slist_append(transfer->headers, "Accept:");
    if (sendsBody && !hasContentType) transfer->headers = curl_slist_append(transfer->headers, "Content-Type:");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);

    if (curl_multi_add_handle(static_cast<CURLM*>(multi), easy) != CURLM_OK) return Refused("the HTTP client could not start a transfer");
    std::shared_ptr<const HttpResponse> handle = transfer->response;
    transfers.push_back(std::move(transfer));
    return handle;
}

std::shared_ptr<const HttpResponse> HttpClient::GetPicture(const std::string& url) {
    HttpRequest request;
    request.url = url;
    request.maxBodyBytes = MaxPictureBytes;
    return Send(std::move(request));
}

void HttpClient::Finish(Transfer& transfer, int curlCode) {
    HttpResponse& response = *transfer.response;
    response.done = true;
    if (curlCode == CURLE_OK) {
        curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &response.status);
        response.httpError = response.status >= 400;
        if (response.httpError) response.error = "HTTP error " + std::to_string(response.status);
        return;
    }
    response.transportError = true;
    response.status = 0;
    response.body.clear();
    if (transfer.tooLarge || curlCode == CURLE_FILESIZE_EXCEEDED)
        response.error = "the answer is larger than " + std::to_string(transfer.maxBodyBytes) + " bytes";
    else if (transfer.errorText[0] != '\0')
        response.error = transfer.errorText;
    else
        response.error = curl_easy_strerror(static_cast<CURLcode>(curlCode));
}

void HttpClient::Poll() {
    if (!multi || transfers.empty()) return;
    CURLM* handle = static_cast<CURLM*>(multi);
    int running = 0;
    curl_multi_perform(handle, &running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(handle, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        auto found = std::find_if(transfers.begin(), transfers.end(),
                                  [&](const auto& t) { return t->easy == message->easy_handle; });
        if (found == transfers.end()) continue;
        const int code = message->data.result;
        curl_multi_remove_handle(handle, (*found)->easy);
        Finish(**found, code);
        transfers.erase(found);
    }
}

void HttpClient::Wait(const std::shared_ptr<const HttpResponse>& response) {
    if (!response) return;
    auto pending = [&] {
        return !response->done && std::any_of(transfers.begin(), transfers.end(),
                                              [&](const auto& t) { return t->response == response; });
    };
    while (pending()) {
        Poll();
        if (pending()) curl_multi_poll(static_cast<CURLM*>(multi), nullptr, 0, 50, nullptr);
    }
}

} // namespace platform
