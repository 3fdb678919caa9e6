#include "platform/http/http_client.h"

#include <chrono>
#include <new>
#include <utility>

// The checks that it adds are macros, which would take the place of the functions below.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>

#include "platform/base/ascii.h"
#include "platform/system/loopback.h"
#include "platform/system/shared_library.h"

namespace zv {
namespace {

constexpr long kMaxRedirects = 5;
constexpr char kProtocols[] = "http,https";

std::chrono::milliseconds Milliseconds(float seconds) {
  return std::chrono::ceil<std::chrono::milliseconds>(std::chrono::duration<float>(seconds));
}

// With what it needs, a third of the program's libraries; loaded on a thread of its own, since the
// first answer comes frames later anyway.
struct Curl {
  SharedLibrary library{"libcurl.so.4"};
  ZV_LIBRARY_FUNCTION(library, curl_global_init);
  ZV_LIBRARY_FUNCTION(library, curl_global_cleanup);
  ZV_LIBRARY_FUNCTION(library, curl_free);
  ZV_LIBRARY_FUNCTION(library, curl_url);
  ZV_LIBRARY_FUNCTION(library, curl_url_cleanup);
  ZV_LIBRARY_FUNCTION(library, curl_url_set);
  ZV_LIBRARY_FUNCTION(library, curl_url_get);
  ZV_LIBRARY_FUNCTION(library, curl_easy_init);
  ZV_LIBRARY_FUNCTION(library, curl_easy_cleanup);
  ZV_LIBRARY_FUNCTION(library, curl_easy_setopt);
  ZV_LIBRARY_FUNCTION(library, curl_easy_getinfo);
  ZV_LIBRARY_FUNCTION(library, curl_easy_escape);
  ZV_LIBRARY_FUNCTION(library, curl_easy_strerror);
  ZV_LIBRARY_FUNCTION(library, curl_multi_init);
  ZV_LIBRARY_FUNCTION(library, curl_multi_cleanup);
  ZV_LIBRARY_FUNCTION(library, curl_multi_add_handle);
  ZV_LIBRARY_FUNCTION(library, curl_multi_remove_handle);
  ZV_LIBRARY_FUNCTION(library, curl_multi_perform);
  ZV_LIBRARY_FUNCTION(library, curl_multi_poll);
  ZV_LIBRARY_FUNCTION(library, curl_multi_info_read);
  ZV_LIBRARY_FUNCTION(library, curl_multi_strerror);
};

}  // namespace

class HttpClient::Library {
 public:
  Library() {
    curl.curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl.curl_multi_init();
  }
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;
  ~Library() {
    curl.curl_multi_cleanup(multi_);
    curl.curl_global_cleanup();
  }

  CURLM* Multi() const { return multi_; }

  bool PointsAtLoopback(const std::string& url) const {
    const std::unique_ptr<CURLU, decltype(curl.curl_url_cleanup)> parts(curl.curl_url(),
                                                                        curl.curl_url_cleanup);
    char* host = nullptr;
    return curl.curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), CURLU_GUESS_SCHEME) ==
               CURLUE_OK &&
           curl.curl_url_get(parts.get(), CURLUPART_HOST, &host, 0) == CURLUE_OK &&
           IsLoopbackHost(Text(host).get());
  }

  std::string Encode(const HttpForm& form) const {
    std::string body;
    for (const auto& [name, value] : form) {
      body += (body.empty() ? "" : "&") + Escape(name) + '=' + Escape(value);
    }
    return body;
  }

  const Curl curl;

 private:
  using CurlText = std::unique_ptr<char, decltype(Curl::curl_free)>;

  CurlText Text(char* text) const { return CurlText(text, curl.curl_free); }

  std::string Escape(const std::string& text) const {
    const CurlText escaped =
        Text(curl.curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size())));
    if (!escaped) throw std::bad_alloc();
    return escaped.get();
  }

  CURLM* multi_;
};

class HttpClient::Transfer {
 public:
  Transfer(const Library& library, const Request& request, const HttpLimits& limits)
      : curl_(library.curl),
        multi_(library.Multi()),
        easy_(curl_.curl_easy_init()),
        max_body_size_(limits.max_body_size),
        response_(request.response) {
    const std::string& url = request.url;
    Set(CURLOPT_URL, url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, kProtocols);
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, kMaxRedirects);
    Set(CURLOPT_REDIR_PROTOCOLS_STR, AsciiLower(url).starts_with("https:") ? "https" : kProtocols);
    if (library.PointsAtLoopback(url)) Set(CURLOPT_PROXY, "");

    Set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(Milliseconds(limits.connect_seconds).count()));
    Set(CURLOPT_TIMEOUT_MS, static_cast<long>(Milliseconds(limits.total_seconds).count()));
    Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    Set(CURLOPT_LOW_SPEED_TIME, long{limits.stall_seconds});
    // Otherwise giving up on a name look-up waits for the resolver's thread.
    Set(CURLOPT_QUICK_EXIT, 1L);
    if (request.form) Set(CURLOPT_COPYPOSTFIELDS, library.Encode(*request.form).c_str());

    Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    Set(CURLOPT_WRITEDATA, this);
    const CURLMcode result = curl_.curl_multi_add_handle(multi_, easy_);
    if (result != CURLM_OK) Fail(curl_.curl_multi_strerror(result));
  }
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  ~Transfer() {
    curl_.curl_multi_remove_handle(multi_, easy_);
    curl_.curl_easy_cleanup(easy_);
  }

  bool Is(const CURL* easy) const { return easy == easy_; }
  bool IsDone() const { return response_->done; }

  void Finish(CURLcode result) {
    if (result == CURLE_WRITE_ERROR) return Fail("The answer is too large");
    if (result != CURLE_OK) return Fail(curl_.curl_easy_strerror(result));
    long status = 0;
    curl_.curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    *response_ = {.done = true, .status = static_cast<int>(status), .body = std::move(body_)};
  }

 private:
  static std::size_t Receive(char* bytes, std::size_t, std::size_t size, void* transfer) {
    Transfer& self = *static_cast<Transfer*>(transfer);
    if (self.body_.size() + size > self.max_body_size_) return CURL_WRITEFUNC_ERROR;
    self.body_.append(bytes, size);
    return size;
  }

  void Set(CURLoption option, auto value) { curl_.curl_easy_setopt(easy_, option, value); }
  void Fail(const char* error) { *response_ = {.done = true, .error = error}; }

  const Curl& curl_;
  CURLM* multi_;
  CURL* easy_;
  std::size_t max_body_size_;
  std::string body_;
  std::shared_ptr<HttpResponse> response_;
};

HttpClient::HttpClient(HttpLimits limits) : limits_(limits) {}

HttpClient::~HttpClient() {
  // What the library needs must outlive its loading.
  if (loading_.valid()) loading_.wait();
}

HttpHandle HttpClient::Get(const std::string& url) {
  return Add({.url = url});
}

HttpHandle HttpClient::Post(const std::string& url, const HttpForm& form) {
  return Add({.url = url, .form = form});
}

void HttpClient::Poll() {
  // Not loaded in the first frame: the thread that loads it holds the loader, for which the
  // frame would wait.
  const bool first = !std::exchange(polled_, true);
  if (first || IsIdle() || !TakeLibrary()) return;
  for (const Request& request : std::exchange(waiting_, {})) {
    if (library_) {
      transfers_.push_back(std::make_unique<Transfer>(*library_, request, limits_));
    } else {
      *request.response = {.done = true, .error = load_error_};
    }
  }
  if (!library_) return;
  int remaining = 0;
  library_->curl.curl_multi_perform(library_->Multi(), &remaining);
  while (const CURLMsg* message =
             library_->curl.curl_multi_info_read(library_->Multi(), &remaining)) {
    for (const auto& transfer : transfers_) {
      if (transfer->Is(message->easy_handle)) transfer->Finish(message->data.result);
    }
  }
  std::erase_if(transfers_, [](const auto& transfer) { return transfer->IsDone(); });
}

bool HttpClient::WaitUntilIdle(float timeout_seconds) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline = Clock::now() + Milliseconds(timeout_seconds);
  for (Poll(); !IsIdle(); Poll()) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) return false;
    if (!library_) {
      if (loading_.valid()) loading_.wait_for(left);
    } else {
      library_->curl.curl_multi_poll(library_->Multi(), nullptr, 0, static_cast<int>(left.count()),
                                     nullptr);
    }
  }
  return true;
}

HttpHandle HttpClient::Add(Request request) {
  request.response = std::make_shared<HttpResponse>();
  waiting_.push_back(std::move(request));
  return waiting_.back().response;
}

bool HttpClient::TakeLibrary() {
  if (library_ || !load_error_.empty()) return true;
  if (!loading_.valid()) {
    loading_ = std::async(std::launch::async, [] { return std::make_unique<Library>(); });
  }
  if (loading_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
  try {
    library_ = loading_.get();
  } catch (const std::runtime_error& error) {
    load_error_ = error.what();
  }
  return true;
}

}  // namespace zv
