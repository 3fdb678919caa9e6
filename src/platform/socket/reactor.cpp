#include "platform/socket/reactor.h"

#include <array>
#include <chrono>
#include <exception>
#include <optional>
#include <utility>
#include <vector>

#include <asio/connect.hpp>
#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/ssl/stream.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>

#include "platform/system/loopback.h"

namespace zv {
namespace {

using asio::error_code;
using asio::ip::tcp;

constexpr std::size_t kReadSize = 16 << 10;
// A peer that never stops sending must not hold up the frame.
constexpr int kMaxStepsPerPoll = 256;

constexpr int kKeepAliveIdleSeconds = 15;
constexpr int kKeepAliveIntervalSeconds = 5;
constexpr int kUnacknowledgedMilliseconds = 30'000;

std::chrono::milliseconds Duration(float seconds) {
  return std::chrono::ceil<std::chrono::milliseconds>(std::chrono::duration<float>(seconds));
}

// Sends small frames at once, and notices a peer that vanished without a word.
void Tune(tcp::socket& socket) {
  const auto set = [&](int level, int name, int value) {
    setsockopt(socket.native_handle(), level, name, &value, sizeof value);
  };
  set(IPPROTO_TCP, TCP_NODELAY, 1);
  set(SOL_SOCKET, SO_KEEPALIVE, 1);
  set(IPPROTO_TCP, TCP_KEEPIDLE, kKeepAliveIdleSeconds);
  set(IPPROTO_TCP, TCP_KEEPINTVL, kKeepAliveIntervalSeconds);
  set(IPPROTO_TCP, TCP_USER_TIMEOUT, kUnacknowledgedMilliseconds);
}

// Empty for a name that must be looked up. "localhost" never is: it goes without TLS, so no name
// server may choose its address.
std::vector<asio::ip::address> KnownAddresses(const std::string& host) {
  error_code error;
  const asio::ip::address literal = asio::ip::make_address(host, error);
  if (!error) return {literal};
  if (!IsLoopbackHost(host)) return {};
  return {asio::ip::address_v4::loopback(), asio::ip::address_v6::loopback()};
}

}  // namespace

class Reactor::Context {
 public:
  explicit Context(SocketOptions options) : options_(std::move(options)) {}

  asio::io_context& Io() { return io_; }
  std::chrono::milliseconds StepTimeout() const { return Duration(options_.step_timeout_seconds); }

  // Made on first use, since reading the authorities is slow.
  asio::ssl::context& Tls() {
    if (tls_) return *tls_;
    tls_.emplace(asio::ssl::context::tls_client);
    tls_->set_verify_mode(asio::ssl::verify_peer);
    SSL_CTX_set_min_proto_version(tls_->native_handle(), TLS1_2_VERSION);
    error_code shows_in_the_handshake;
    if (options_.ca_file.empty()) {
      tls_->set_default_verify_paths(shows_in_the_handshake);
    } else {
      tls_->load_verify_file(options_.ca_file, shows_in_the_handshake);
    }
    return *tls_;
  }

 private:
  SocketOptions options_;
  std::optional<asio::ssl::context> tls_;
  asio::io_context io_;
  asio::executor_work_guard<asio::io_context::executor_type> keep_running_{io_.get_executor()};
};

// Owned by its link and by its pending operations, so it can finish writing after the link is gone.
class Reactor::Stream : public std::enable_shared_from_this<Stream> {
 public:
  Stream(Context& context, std::string host, Link::Observer& observer)
      : context_(context), host_(std::move(host)), observer_(&observer) {}

  void Open(int port) {
    SetDeadline();
    if (port <= 0 || port > UINT16_MAX) {
      return asio::post(context_.Io(), [self = shared_from_this()] { self->Break("Bad port"); });
    }
    std::vector<tcp::endpoint> endpoints;
    for (const auto& address : KnownAddresses(host_)) endpoints.emplace_back(address, port);
    if (!endpoints.empty()) return Connect(endpoints);
    resolver_.async_resolve(host_, std::to_string(port), Then([this](const auto& found) {
                              Connect({found.begin(), found.end()});
                            }));
  }

  void Write(std::string_view bytes) {
    waiting_ += bytes;
    if (writing_.empty()) WriteNext();
  }

  void SetDeadline() {
    timer_.expires_after(context_.StepTimeout());
    timer_.async_wait([self = shared_from_this()](const error_code& error) {
      // The deadline may have been moved while this call was already on its way.
      if (!error && self->timer_.expiry() <= Clock::now()) self->Break("Timed out");
    });
  }

  void ClearDeadline() { timer_.expires_at(Clock::time_point::max()); }

  // Reading goes on until the peer closes too: unread input would reset the connection, and the
  // peer could lose our last words.
  void Release() {
    observer_ = nullptr;
    if (state_ != State::Open) return Break({});
    SetDeadline();
    if (writing_.empty()) WriteNext();
  }

 private:
  using Clock = asio::steady_timer::clock_type;
  enum class State { Opening, Open, Closed };

  // A completion handler that keeps the stream alive and runs `next` if all is still well.
  template <class Next>
  struct Continuation {
    void operator()(const error_code& error, const auto&... results) {
      if (error) stream->Break(error.message());
      if (stream->state_ != State::Closed) next(results...);
    }
    std::shared_ptr<Stream> stream;
    Next next;
  };

  template <class Next>
  Continuation<Next> Then(Next next) {
    return {shared_from_this(), std::move(next)};
  }

  void Connect(const std::vector<tcp::endpoint>& endpoints) {
    asio::async_connect(socket_, endpoints, Then([this](const tcp::endpoint&) {
                          Tune(socket_);
                          IsLoopbackHost(host_) ? Opened() : Handshake();
                        }));
  }

  void Handshake() {
    SSL* ssl = tls_.emplace(socket_, context_.Tls()).native_handle();
    // An empty name would switch the check off.
    if (host_.empty() || SSL_set1_host(ssl, host_.c_str()) != 1) return Break("Bad host name");
    if (KnownAddresses(host_).empty()) SSL_set_tlsext_host_name(ssl, host_.c_str());
    tls_->async_handshake(asio::ssl::stream_base::client, Then([this] { Opened(); }));
  }

  void Opened() {
    state_ = State::Open;
    ClearDeadline();
    ReadNext();
    observer_->OnOpened();
  }

  void ReadNext() {
    auto then = Then([this](std::size_t size) {
      if (observer_) observer_->OnReceived({received_.data(), size});
      ReadNext();
    });
    const auto buffer = asio::buffer(received_);
    tls_ ? tls_->async_read_some(buffer, then) : socket_.async_read_some(buffer, then);
  }

  void WriteNext() {
    writing_ = std::exchange(waiting_, {});
    if (writing_.empty()) {
      error_code ignored;
      if (!observer_) socket_.shutdown(tcp::socket::shutdown_send, ignored);
      return;
    }
    auto then = Then([this](std::size_t) { WriteNext(); });
    const auto buffer = asio::buffer(writing_);
    tls_ ? asio::async_write(*tls_, buffer, then) : asio::async_write(socket_, buffer, then);
  }

  void Break(const std::string& reason) {
    state_ = State::Closed;
    ClearDeadline();
    resolver_.cancel();
    error_code ignored;
    socket_.close(ignored);
    if (Link::Observer* observer = std::exchange(observer_, nullptr)) observer->OnBroken(reason);
  }

  Context& context_;
  std::string host_;
  Link::Observer* observer_;  // None once released or broken.
  State state_ = State::Opening;
  tcp::resolver resolver_{context_.Io()};
  tcp::socket socket_{context_.Io()};
  std::optional<asio::ssl::stream<tcp::socket&>> tls_;
  asio::steady_timer timer_{context_.Io()};
  std::array<char, kReadSize> received_;
  std::string writing_;
  std::string waiting_;
};

class Reactor::StreamLink : public Link {
 public:
  explicit StreamLink(std::shared_ptr<Stream> stream) : stream_(std::move(stream)) {}
  ~StreamLink() override {
    // Only the timer or an allocation can fail, and the observer is detached by then, so the stream
    // simply ends with its last operation.
    try {
      stream_->Release();
    } catch (const std::exception&) {
    }
  }

  void Write(std::string_view bytes) override { stream_->Write(bytes); }
  void SetDeadline() override { stream_->SetDeadline(); }
  void ClearDeadline() override { stream_->ClearDeadline(); }

 private:
  std::shared_ptr<Stream> stream_;
};

Reactor::Reactor(SocketOptions options) : context_(std::make_unique<Context>(std::move(options))) {}

Reactor::~Reactor() = default;

std::unique_ptr<Link> Reactor::Open(const std::string& host, int port, Link::Observer& observer) {
  auto stream = std::make_shared<Stream>(*context_, host, observer);
  stream->Open(port);
  return std::make_unique<StreamLink>(std::move(stream));
}

void Reactor::Poll() {
  for (int step = 0; step < kMaxStepsPerPoll; ++step) {
    if (context_->Io().poll_one() == 0) return;
  }
}

void Reactor::Wait(float seconds) {
  context_->Io().run_one_for(Duration(seconds));
}

}  // namespace zv
