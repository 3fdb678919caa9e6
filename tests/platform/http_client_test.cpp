/*
 * Checks the HTTP client against a loopback peer whose raw answers the tests write themselves. A
 * request gives back a handle at once, and its fields count once ServeHttp or WaitUntilIdle has
 * seen the transfer through. It ends either with an answer, whatever the status, or with an error
 * and no body.
 */
#include "platform/http/http_client.h"

#include <gmock/gmock.h>

#include "support/loopback_peer.h"
#include "support/scoped_env.h"
#include "support/serve_http.h"

namespace zv {
namespace {

using testing::EndsWith;
using testing::StartsWith;

constexpr float kPatience = 20;

std::string UrlOf(const LoopbackPeer& server) {
  return "http://127.0.0.1:" + std::to_string(server.Port()) + "/page";
}

TEST(HttpClient, PostsAFormPastAnyProxyAndTakesAnErrorStatusAsAnAnswer) {
  // The environment names port 1 as the proxy, and the exception does not cover 127.0.0.1. A
  // proxied request would carry the whole URL after POST, so "/page" shows that it went direct.
  const ScopedEnv proxy("http_proxy", "http://127.0.0.1:1"), no_exceptions("no_proxy", "a.example");
  LoopbackPeer server;
  HttpClient http;
  const HttpHandle response = http.Post(UrlOf(server), {{"list", "a|b&c é"}, {"cmd", "gfs"}});
  const std::string request = ServeHttp(http, server, "503 Busy\r\n\r\nlater", "gfs");

  EXPECT_THAT(request, StartsWith("POST /page "));
  EXPECT_THAT(request, EndsWith("\r\n\r\nlist=a%7Cb%26c%20%C3%A9&cmd=gfs"));
  EXPECT_EQ(response->error, "");
  EXPECT_EQ(response->status, 503);
  EXPECT_EQ(response->body, "later");

  http.Post(UrlOf(server), {});
  EXPECT_THAT(ServeHttp(http, server, "200 OK\r\n\r\n"), StartsWith("POST /page "));
}

TEST(HttpClient, AnAnswerThatIsNotWholeIsAnErrorWithoutABody) {
  // In turn: 19 bytes against a limit of 10, 3 bytes where 9 were announced, and a redirect that
  // leaves HTTP.
  for (const char* answer :
       {"200 OK\r\n\r\nmore than ten bytes", "200 OK\r\nContent-Length: 9\r\n\r\ncut",
        "302 Found\r\nLocation: file:///dev/null\r\n\r\n"}) {
    LoopbackPeer server;
    HttpClient http({.max_body_size = 10});
    const HttpHandle response = http.Get(UrlOf(server));
    ServeHttp(http, server, answer);
    EXPECT_NE(response->error, "") << answer;
    EXPECT_EQ(response->body, "") << answer;
  }
}

TEST(HttpClient, BadAddressesAndSilentServersFailWithoutBlocking) {
  const LoopbackPeer silent;
  HttpClient http({.total_seconds = 0.5f});
  const HttpHandle responses[] = {http.Get(UrlOf(silent)), http.Get(UrlOf(LoopbackPeer())),
                                  http.Get("file:///dev/null"), http.Get("")};
  // A wait of 0 must return at once, with the request to the silent peer still open; its 0.5
  // seconds end it later.
  EXPECT_FALSE(http.WaitUntilIdle(0));
  EXPECT_FALSE(responses[0]->done);
  EXPECT_TRUE(http.WaitUntilIdle(kPatience));
  for (const HttpHandle& response : responses) {
    EXPECT_TRUE(response->done);
    EXPECT_NE(response->error, "");
  }
}

}  // namespace
}  // namespace zv
