#include "platform/HttpClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "support/LocalHttpServer.h"

namespace {

using platform::HttpClient;
using platform::HttpRequest;
using testing_support::LocalHttpServer;

HttpClient::Limits Quick() { return {2.0, 2.0}; }

using Seconds = std::chrono::duration<double>;

} // namespace

// The request goes out as asked: a GET with a body arrives whole, the headers given are sent in
// their order and libcurl adds none of its own; the answer comes back with its status and text.
TEST(HttpClient, AGetWithABodyArrivesWholeWithOnlyTheHeadersGiven) {
    LocalHttpServer server;
    server.On("/echo", [](const LocalHttpServer::Seen& request) {
        return LocalHttpServer::Answer{200, "got " + std::to_string(request.body.size())};
    });
    server.On("/form", LocalHttpServer::Answer{201, ""});
    server.Start();
    HttpClient client(Quick());

    HttpRequest get;
    get.url = server.Url("/echo");
    get.body = std::string(70000, 'x') + "{\"end\": true}";  // more than one packet
    get.headers = {{"Authorization", "Bearer t"}, {"X-Order", "2"}, {"Content-Type", "application/json"}};
    auto answer = client.Send(get);
    client.Wait(answer);
    ASSERT_TRUE(answer->done);
    EXPECT_FALSE(answer->transportError) << answer->error;
    EXPECT_FALSE(answer->httpError);
    EXPECT_EQ(answer->status, 200);
    EXPECT_EQ(answer->StatusText(), "200");
    EXPECT_EQ(answer->body, "got " + std::to_string(get.body.size()));

    HttpRequest post;
    post.method = "POST";
    post.url = server.Url("/form");
    post.body = "a=1";
    auto posted = client.Send(post);
    client.Wait(posted);
    EXPECT_EQ(posted->status, 201);

    const auto seen = server.Requests();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].method, "GET");
    EXPECT_TRUE(seen[0].body == get.body);
    std::vector<std::string> order;
    for (const auto& [name, value] : seen[0].headers)
        if (name != "Host" && name != "Content-Length") order.push_back(name + ": " + value);
    EXPECT_EQ(order, (std::vector<std::string>{"Authorization: Bearer t", "X-Order: 2", "Content-Type: application/json"}));
    EXPECT_EQ(seen[1].method, "POST");
    EXPECT_EQ(seen[1].body, "a=1");
    EXPECT_FALSE(seen[1].Has("Content-Type"));  // none given: none of libcurl's form type either
    for (const auto& request : seen) {
        EXPECT_FALSE(request.Has("Expect")) << request.path;
        EXPECT_FALSE(request.Has("Accept")) << request.path;
    }
}

// Answers that are no success: each is flagged as the kind of failure it is, with its text.
TEST(HttpClient, FailuresAreFlaggedByKind) {
    LocalHttpServer server;
    server.On("/missing", LocalHttpServer::Answer{404, "no such page"});
    server.On("/big", LocalHttpServer::Answer{200, std::string((1u << 20) + 1, 'b')});
    server.On("/to-file", LocalHttpServer::Answer{302, "", {{"Location", "file:///etc/passwd"}}});
    server.On("/loop", LocalHttpServer::Answer{302, "", {{"Location", "/loop"}}});
    server.Start();
    HttpClient client(Quick());

    const struct {
        const char* path;
        bool transport;
        bool http;
        long status;
    } cases[] = {
        {"/missing", false, true, 404},
        {"/big", true, false, 0},      // one byte over the cap
        {"/to-file", true, false, 0},  // redirects go to http and https only
        {"/loop", true, false, 0},     // at most 5 redirects
    };
    for (const auto& c : cases) {
        HttpRequest request;
        request.url = server.Url(c.path);
        auto answer = client.Send(request);
        client.Wait(answer);
        ASSERT_TRUE(answer->done) << c.path;
        EXPECT_EQ(answer->transportError, c.transport) << c.path;
        EXPECT_EQ(answer->httpError, c.http) << c.path;
        EXPECT_EQ(answer->status, c.status) << c.path;
        EXPECT_FALSE(answer->error.empty()) << c.path;
    }
    EXPECT_EQ(server.Requests().size(), 4u + HttpClient::MaxRedirects);
    // A picture may be larger than a text answer.
    auto picture = client.GetPicture(server.Url("/big"));
    client.Wait(picture);
    EXPECT_FALSE(picture->transportError) << picture->error;
    EXPECT_EQ(picture->body.size(), (1u << 20) + 1);

    // Nothing listens there: no answer came.
    HttpRequest refused;
    refused.url = "http://127.0.0.1:1/";
    auto nobody = client.Send(refused);
    client.Wait(nobody);
    EXPECT_TRUE(nobody->transportError);
    EXPECT_EQ(nobody->StatusText(), "0");
}

// A stalled answer ends within the limit as a transport failure, the client's or the request's
// own; while it is pending, polling does not block.
TEST(HttpClient, AStalledAnswerEndsWithinTheLimit) {
    LocalHttpServer server;
    LocalHttpServer::Answer stall;
    stall.stall = true;
    server.On("/stall", stall);
    server.Start();
    HttpClient client({2.0, 1.0});

    HttpRequest request;
    request.url = server.Url("/stall");
    const auto started = std::chrono::steady_clock::now();
    auto answer = client.Send(request);
    client.Poll();
    EXPECT_FALSE(answer->done);
    client.Wait(answer);
    const double waited = Seconds(std::chrono::steady_clock::now() - started).count();
    EXPECT_TRUE(answer->transportError);
    EXPECT_EQ(answer->status, 0);
    EXPECT_GE(waited, 0.9);
    EXPECT_LT(waited, 5.0);

    request.transferLimitSeconds = 0.3;
    const auto again = std::chrono::steady_clock::now();
    auto shorter = client.Send(request);
    client.Wait(shorter);
    EXPECT_TRUE(shorter->transportError);
    EXPECT_LT(Seconds(std::chrono::steady_clock::now() - again).count(), 0.9);
}

// A transfer whose requester let go of it still runs to its end.
TEST(HttpClient, ATransferRunsOnWhenItsRequesterLetsGo) {
    LocalHttpServer server;
    LocalHttpServer::Answer slow{200, "ok"};
    slow.delayMilliseconds = 200;
    server.On("/slow", slow);
    server.Start();
    HttpClient client(Quick());
    HttpRequest request;
    request.url = server.Url("/slow");
    client.Send(request);  // the handle is dropped at once
    EXPECT_EQ(client.Running(), 1u);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (client.Running() > 0 && std::chrono::steady_clock::now() < until) {
        client.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(client.Running(), 0u);
    EXPECT_EQ(server.Requests().size(), 1u);
}

// What could split the request or leave the web is never sent.
TEST(HttpClient, RequestsThatCouldSplitOrLeaveTheWebAreNeverSent) {
    LocalHttpServer server;
    server.On("/", LocalHttpServer::Answer{200, "ok"});
    server.Start();
    HttpClient client(Quick());

    const struct {
        const char* name;
        HttpRequest request;
    } cases[] = {
        {"CR LF in a header value", {"GET", server.Url("/"), {{"X-Note", "a\r\nX-Injected: 1"}}, "", {}, 1024}},
        {"LF in a header value", {"GET", server.Url("/"), {{"X-Note", "a\nb"}}, "", {}, 1024}},
        {"a colon in a header name", {"GET", server.Url("/"), {{"X-Bad: y", "v"}}, "", {}, 1024}},
        {"a blank in the address", {"GET", server.Url("/a b"), {}, "", {}, 1024}},
        {"a control character in the address", {"GET", server.Url("/a\tb"), {}, "", {}, 1024}},
        {"a file address", {"GET", "file:///etc/passwd", {}, "", {}, 1024}},
        {"no address", {"GET", "", {}, "", {}, 1024}},
        {"a method with a blank", {"GET /x", server.Url("/"), {}, "", {}, 1024}},
    };
    for (const auto& c : cases) {
        auto answer = client.Send(c.request);
        EXPECT_TRUE(answer->done) << c.name;
        EXPECT_TRUE(answer->transportError) << c.name;
        EXPECT_FALSE(answer->error.empty()) << c.name;
    }
    EXPECT_EQ(client.Running(), 0u);
    // The same request without the bad part does go out.
    auto good = client.Send({"GET", server.Url("/"), {{"X-Note", "a b"}}, "", {}, 1024});
    client.Wait(good);
    EXPECT_EQ(good->status, 200);
    const auto seen = server.Requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].Header("X-Note"), "a b");
}
