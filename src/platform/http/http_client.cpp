#include "platform/http/http_client.h"

#include <chrono>
#include <new>

#include <curl/curl.h>

#include "platform/base/ascii.h"
#include "platform/system/loopback.h"

namespace zv {
namespace {

constexpr long kMaxRedirects = 5;
constexpr char kProtocols[] = "http,https";

using CurlText = std::unique_ptr<char, decltype(&curl_free)>;

std::chrono::milliseconds Milliseconds(float seconds) {
  return std::chrono::ceil<std::chrono::milliseconds>(std::chrono::duration<float>(seconds));
}

bool PointsAtLoopback(const std::string& url) {
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parts(curl_url(), curl_url_cleanup);
  char* host = nullptr;
  return curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), CURLU_GUESS_SCHEME) == CURLUE_OK &&
         curl_url_get(parts.get(), CURLUPART_HOST, &host, 0) == CURLUE_OK &&
         IsLoopbackHost(CurlText(host, curl_free).get());
}

std::string Escape(const std::string& text) {
  const CurlText escaped(curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size())),
                         curl_free);
  if (!escaped) throw std::bad_alloc();
  return escaped.get();
}

std::string Encode(const HttpForm& form) {
  std::string body;
  for (const auto& [name, value] : form) {
    body += (body.empty() ? "" : "&") + Escape(name) + '=' + Escape(value);
  }
  return body;
}

}  // namespace

class HttpClient::Library {
 public:
  Library() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
  }
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;
  ~Library() {
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
  }

  CURLM* Multi() const { return multi_; }

 private:
  CURLM* multi_;
};

class HttpClient::Transfer {
 public:
  Transfer(CURLM* multi, const std::string& url, const HttpLimits& limits)
      : multi_(multi), max_body_size_(limits.max_body_size) {
    Set(CURLOPT_URL, url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, kProtocols);
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, kMaxRedirects);
    Set(CURLOPT_REDIR_PROTOCOLS_STR, AsciiLower(url).starts_with("https:") ? "https" : kProtocols);
    if (PointsAtLoopback(url)) Set(CURLOPT_PROXY, "");

    Set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(Milliseconds(limits.connect_seconds).count()));
    Set(CURLOPT_TIMEOUT_MS, static_cast<long>(Milliseconds(limits.total_seconds).count()));
    Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    Set(CURLOPT_LOW_SPEED_TIME, long{limits.stall_seconds});
    // Otherwise giving up on a name look-up waits for the resolver's thread.
    Set(CURLOPT_QUICK_EXIT, 1L);

    Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    Set(CURLOPT_WRITEDATA, this);
    const CURLMcode result = curl_multi_add_handle(multi_, easy_);
    if (result != CURLM_OK) Fail(curl_multi_strerror(result));
  }
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  ~Transfer() {
    curl_multi_remove_handle(multi_, easy_);
    curl_easy_cleanup(easy_);
  }

  bool Is(const CURL* easy) const { return easy == easy_; }
  bool IsDone() const { return response_->done; }
  HttpHandle Handle() const { return response_; }

  void SetForm(const HttpForm& form) { Set(CURLOPT_COPYPOSTFIELDS, Encode(form).c_str()); }

  void Finish(CURLcode result) {
    if (result == CURLE_WRITE_ERROR) return Fail("The answer is too large");
    if (result != CURLE_OK) return Fail(curl_easy_strerror(result));
    long status = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    *response_ = {.done = true, .status = static_cast<int>(status), .body = std::move(body_)};
  }

 private:
  static std::size_t Receive(char* bytes, std::size_t, std::size_t size, void* transfer) {
    Transfer& self = *static_cast<Transfer*>(transfer);
    if (self.body_.size() + size > self.max_body_size_) return CURL_WRITEFUNC_ERROR;
    self.body_.append(bytes, size);
    return size;
  }

  void Set(CURLoption option, auto value) { curl_easy_setopt(easy_, option, value); }
  void Fail(const char* error) { *response_ = {.done = true, .error = error}; }

  CURLM* multi_;
  CURL* easy_ = curl_easy_init();
  std::size_t max_body_size_;
  std::string body_;
  std::shared_ptr<HttpResponse> response_ = std::make_shared<HttpResponse>();
};

HttpClient::HttpClient(HttpLimits limits) : limits_(limits) {}

HttpClient::~HttpClient() = default;

HttpHandle HttpClient::Get(const std::string& url) {
  return Add(url).Handle();
}

HttpHandle HttpClient::Post(const std::string& url, const HttpForm& form) {
  Transfer& transfer = Add(url);
  transfer.SetForm(form);
  return transfer.Handle();
}

void HttpClient::Poll() {
  if (IsIdle()) return;
  int remaining = 0;
  curl_multi_perform(library_->Multi(), &remaining);
  while (const CURLMsg* message = curl_multi_info_read(library_->Multi(), &remaining)) {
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
    curl_multi_poll(library_->Multi(), nullptr, 0, static_cast<int>(left.count()), nullptr);
  }
  return true;
}

HttpClient::Transfer& HttpClient::Add(const std::string& url) {
  if (!library_) library_ = std::make_unique<Library>();
  return *transfers_.emplace_back(std::make_unique<Transfer>(library_->Multi(), url, limits_));
}

}  // namespace zv
