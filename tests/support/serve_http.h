/*
 * Lets a test play the HTTP server for one exchange, with the peer blocking on a second thread
 * while the calling thread keeps the client running.
 */
#pragma once

#include <future>

#include <gtest/gtest.h>

#include "platform/http/http_client.h"
#include "support/loopback_peer.h"

namespace zv {

// Answers one request, and gives that request.
inline std::string ServeHttp(HttpClient& http, LoopbackPeer& server, const std::string& answer,
                             std::string_view end_of_request = "\r\n\r\n") {
  constexpr float kPatience = 20;
  auto served = std::async(std::launch::async, [&] {
    server.Accept();
    std::string request;
    // The placeholder only gets the loop started; an empty read ends it even without
    // end_of_request.
    for (std::string more = "?"; !more.empty() && !request.ends_with(end_of_request);) {
      request += more = server.Receive();
    }
    server.Send("HTTP/1.1 " + answer);
    server.HangUp();
    return request;
  });
  EXPECT_TRUE(http.WaitUntilIdle(kPatience));
  return served.get();
}

}  // namespace zv
