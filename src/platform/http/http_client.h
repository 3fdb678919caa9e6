#pragma once

#include <cstddef>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zv {

struct HttpResponse {
  bool done = false;
  // Set when no whole answer arrived. An answer with an error status is still an answer.
  std::string error;
  int status = 0;
  std::string body;
};

// Filled in by HttpClient::Poll. Dropping it does not cancel the request.
using HttpHandle = std::shared_ptr<const HttpResponse>;
using HttpForm = std::vector<std::pair<std::string, std::string>>;

struct HttpLimits {
  float connect_seconds = 10;
  int stall_seconds = 15;
  float total_seconds = 120;
  std::size_t max_body_size = 64 << 20;
};

// Speaks http and https only. Costs nothing before its first request, and loads its library on
// another thread then; requests start once it is loaded.
class HttpClient {
 public:
  explicit HttpClient(HttpLimits limits = {});
  ~HttpClient();

  HttpHandle Get(const std::string& url);
  HttpHandle Post(const std::string& url, const HttpForm& form);

  // Moves every request on without blocking; called once a frame.
  void Poll();
  bool IsIdle() const { return waiting_.empty() && transfers_.empty(); }
  // For runs on virtual time: blocks until every request is done. False when the time ran out.
  bool WaitUntilIdle(float timeout_seconds);

 private:
  class Library;
  class Transfer;
  struct Request {
    std::string url;
    std::optional<HttpForm> form;
    std::shared_ptr<HttpResponse> response;
  };

  HttpHandle Add(Request request);
  // False while the library is still loading. Once it is given up on, every request fails.
  bool TakeLibrary();

  HttpLimits limits_;
  std::future<std::unique_ptr<Library>> loading_;
  std::unique_ptr<Library> library_;
  std::string load_error_;
  bool polled_ = false;
  std::vector<Request> waiting_;
  std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace zv
