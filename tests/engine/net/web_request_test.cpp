#include "engine/net/web_request.h"

#include <thread>

#include <gmock/gmock.h>

#include "engine/base/files.h"
#include "engine/base/statics.h"
#include "engine/graphics/texture.h"
#include "engine/net/web.h"
#include "support/engine_test.h"
#include "support/scripted_server.h"

namespace glitzway::engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;
using testing::Not;
using testing::Pair;

class WebRequestTest : public tests::EngineTest {
protected:
    std::shared_ptr<WebRequest> Finished(std::shared_ptr<WebRequest> request) {
        for (; !request->isDone(); Step()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return request;
    }
    std::shared_ptr<WebRequest> Fetch(HttpRequest request) { return Finished(WebRequest::Send(std::move(request))); }

    tests::ScriptedServer server;
};

TEST_F(WebRequestTest, SendsEveryHeaderInOrderAndTheBodyAsItIs) {
    const std::string body = std::string("a\0b", 3) + std::string(2 << 20, 'x');
    Fetch({.url = server.Url("/players/7?x=1"),
           .headers = {{"token", ""}, {"Content-Length", "0"}, {"Content-Type", "a/b"}}});
    Fetch({.url = server.Url(), .body = body});

    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method + requests[0].target, "GET/players/7?x=1");
    EXPECT_THAT(std::vector(requests[0].headers.begin(), requests[0].headers.end()),
                ElementsAre(Key("Host"), Key("Accept"), Pair("token", ""), Pair("Content-Length", "0"),
                            Pair("Content-Type", "a/b")));
    EXPECT_EQ(requests[1].method, "POST");
    EXPECT_TRUE(requests[1].body == body);
    EXPECT_FALSE(requests[1].headers.Find("Expect"));
}

TEST_F(WebRequestTest, AnyStatusIsAnAnswerWithItsFinalLineAmongTheHeaders) {
    struct Case {
        std::string head;
        int status;
        std::string line;
    };
    const Case cases[] = {
        {"HTTP/1.1 100 Continue\r\nEarly: 1\r\n\r\nHTTP/1.1 401 Unauthorized", 401, "HTTP/1.1 401 Unauthorized"},
        {"HTTP/1.0 200", 200, "HTTP/1.1 200 OK"},
        {"HTTP/1.1 500 Internal ServerError", 500, "HTTP/1.1 500 Internal ServerError"},
        {"HTTP/1.1 301 Moved Permanently\r\nLocation: /elsewhere", 301, "HTTP/1.1 301 Moved Permanently"},
    };
    for (const auto& [head, status, line] : cases) {
        server.AnswerRaw(head + "\r\nzefostatus: 17\r\n\r\nbody");
        const auto request = Fetch({server.Url()});

        EXPECT_EQ(request->error(), "");
        EXPECT_EQ(request->status(), status);
        EXPECT_EQ(request->text(), "body");
        EXPECT_EQ(request->responseHeaders().Find("NULL"), line);
        EXPECT_EQ(request->responseHeaders().Find("ZefoSTATUS"), "17");
        EXPECT_FALSE(request->responseHeaders().Find("Early"));
    }
}

TEST_F(WebRequestTest, APlainGetFollowsRedirectsButNeverToAFile) {
    server.Answer(301, "moved", {{"Location", "/new"}});
    server.Answer(200, "here");
    EXPECT_EQ(Finished(WebRequest::Get(server.Url()))->text(), "here");

    WriteFileAtomically(dataFolder / "secret", "secret");
    server.Answer(301, "", {{"Location", "file://" + (dataFolder / "secret").string()}});
    EXPECT_THAT(Finished(WebRequest::Get(server.Url()))->error(), Not(IsEmpty()));
}

TEST_F(WebRequestTest, TransportFailuresHaveAnErrorAndCountWhatArrived) {
    server.AnswerRaw("HTTP/1.1 200 OK\r\nContent-Length: 99\r\n\r\nhalf");
    server.StaySilent();
    const std::pair<HttpRequest, std::size_t> cases[] = {
        {{server.Url()}, 4},
        {{.url = server.Url(), .timeoutSeconds = 0.1f}, 0},
        {{fmt::format("http://127.0.0.1:{}/", tests::ClosedPort())}, 0},
        {{""}, 0},
        {{"file:///dev/zero"}, 0},
        {{.url = server.Url(), .headers = {{"token", "a\r\nAdmin: yes"}}}, 0},
    };
    for (const auto& [sent, received] : cases) {
        const auto request = Fetch(sent);
        EXPECT_THAT(request->error(), Not(IsEmpty())) << sent.url;
        EXPECT_EQ(request->bytesDownloaded(), received);
        EXPECT_FALSE(request->succeeded());
    }
}

TEST_F(WebRequestTest, RequestsRunSideBySideAndUnheld) {
    server.StaySilent();
    const auto stuck = WebRequest::Get(server.Url("/stuck"));
    while (server.requests().empty()) Step();
    WebRequest::Get(server.Url("/unheld"));
    while (server.requests().size() < 2) Step();

    EXPECT_EQ(Fetch({server.Url()})->status(), 404);
    EXPECT_FALSE(stuck->isDone());
    EXPECT_TRUE(Static<Web>().hasSocketTransfers());
}

TEST_F(WebRequestTest, OnlyAPictureThatArrivedWellGivesATexture) {
    Bitmap::Filled(3, 2, kWhite).SavePng(dataFolder / "picture.png");
    const std::string picture = ReadFile(dataFolder / "picture.png").value();
    server.Answer(200, picture);
    server.Answer(404, picture);
    server.Answer(200, "no picture");

    const std::shared_ptr<Texture> texture = Fetch({server.Url()})->texture();
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->size(), Vec2(3, 2));
    EXPECT_FALSE(Fetch({server.Url()})->texture());
    EXPECT_FALSE(Fetch({server.Url()})->texture());
}

Coroutine Download(std::string url, std::string* text) {
    const std::shared_ptr<WebRequest> request = WebRequest::Get(url);
    co_yield request;
    *text = request->responseHeaders().Find("NULL").value() + " " + request->text();
}

TEST_F(WebRequestTest, MountsAndFilesAnswerInTheNextFrameWithNoSocket) {
    Static<Web>().Mount("http://a.invalid/", [](const HttpRequest&) { return HttpResponse{404, "outer"}; });
    Static<Web>().Mount("http://a.invalid/in/", [](const HttpRequest&) { return HttpResponse{200, "inner"}; });
    WriteFileAtomically(dataFolder / "a+b%20=", "file");
    const std::pair<std::string, std::string> cases[] = {
        {"http://a.invalid/x", "HTTP/1.1 404 Not Found outer"},
        {"http://a.invalid/in/x", "HTTP/1.1 200 OK inner"},
        {"file://" + (dataFolder / "a+b%20=").string(), "HTTP/1.1 200 OK file"},
    };
    for (const auto& [url, expected] : cases) {
        std::string text;
        Spawn<Behaviour>()->StartCoroutine(Download(url, &text));
        EXPECT_EQ(text, "");
        EXPECT_FALSE(Static<Web>().hasSocketTransfers());
        Step();
        EXPECT_EQ(text, expected);
    }
}

}  // namespace
}  // namespace glitzway::engine
