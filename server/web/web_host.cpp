/*
 * Runs an HTTP server on the loopback address in a thread of its own, and answers from the site
 * unless an interceptor steps in. Start binds before it launches the thread, so a port failure is
 * thrown to the caller and the port is known on return. Stopping discards the server, but the
 * site, the interceptor and the port stay in Impl, so that Listen can resume at the same address.
 */
#include "server/web/web_host.h"

#include <cstring>
#include <mutex>
#include <stdexcept>
#include <thread>

#include <fmt/core.h>
#include <httplib.h>

namespace zv::server {
namespace {

constexpr char kLoopback[] = "127.0.0.1";
constexpr std::string_view kBasePath = "/ZoveVuva/";
constexpr int kThreads = 2;
constexpr std::size_t kMaxFormSize = 8 << 10;

}  // namespace

class WebHost::Impl {
 public:
  void Start() {
    auto http = std::make_unique<httplib::Server>();
    Configure(*http);
    Bind(*http);
    // Stored only after binding has succeeded, because a non-null server is what counts as
    // running.
    server = std::move(http);
    thread = std::thread([this] { server->listen_after_bind(); });
    // A stop that came before the loop has begun would be lost.
    while (!server->is_running()) std::this_thread::yield();
  }

  int port = 0;
  std::string content_dir;
  std::unique_ptr<httplib::Server> server;
  std::thread thread;

  std::mutex mutex;  // Guards the two below.
  Site site;
  Interceptor interceptor;

 private:
  void Configure(httplib::Server& http) {
    // The library takes ownership of the pool.
    http.new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    http.set_tcp_nodelay(true);
    // An idle connection would hold a thread, and delay a stop by seconds.
    http.set_keep_alive_max_count(1);
    http.set_keep_alive_timeout(1);
    http.set_payload_max_length(kMaxFormSize);

    const auto serve = std::bind_front(&Impl::Serve, this);
    http.Get(".*", serve).Post(".*", serve);
    // The library would wait five seconds for the body of a POST that announces none.
    http.set_pre_routing_handler([serve](const httplib::Request& request, auto& response) {
      using Result = httplib::Server::HandlerResponse;
      // A GET usually has neither header, so it too is answered here, ahead of the routes.
      if (request.has_header("Content-Length") || request.has_header("Transfer-Encoding")) {
        return Result::Unhandled;
      }
      serve(request, response);
      return Result::Handled;
    });
  }

  void Serve(const httplib::Request& request, httplib::Response& response) {
    // "/ZoveVuva/Announce/a.png" is passed on as "Announce/a.png". If a parameter is repeated, the
    // map keeps one value.
    const WebAnswer answer = request.path.starts_with(kBasePath)
                                 ? Answer({request.path.substr(kBasePath.size()),
                                           {request.params.begin(), request.params.end()}})
                                 : NotFound();
    response.status = answer.status;
    response.set_content(answer.body, answer.type);
  }

  void Bind(httplib::Server& http) {
    // The library's default, SO_REUSEPORT, would let two servers share the port unnoticed.
    http.set_socket_options([this](socket_t socket) {
      const int on = 1;
      // Allows binding again while closed connections of an earlier run still linger.
      setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
      // Kept for the call to listen below.
      socket_ = socket;
    });
    // Both ways of binding end in one result: the port, or -1 for failure.
    const int bound = port == 0                            ? http.bind_to_any_port(kLoopback)
                      : http.bind_to_port(kLoopback, port) ? port
                                                           : -1;
    if (bound < 0) {
      throw std::runtime_error(
          fmt::format("cannot use web port {}: {}", port, std::strerror(errno)));
    }
    // Replaces a requested 0, so a later Listen takes the same port again.
    port = bound;
    // Its backlog of five would make a burst of picture requests wait for a second.
    listen(socket_, SOMAXCONN);
  }

  WebAnswer Answer(const WebRequest& request) {
    // Held for the whole answer, so no request sees a half-made edit. An interceptor must
    // therefore not call EditSite or SetInterceptor, which lock the same mutex.
    const std::lock_guard lock(mutex);
    // An interceptor that returns nullopt leaves the request to the usual answer.
    if (auto answer = interceptor ? interceptor(request) : std::nullopt) return *answer;
    return AnswerWebRequest(request, site, content_dir);
  }

  socket_t socket_ = INVALID_SOCKET;
};

WebHost::WebHost(int port, std::string content_dir, Site site) : impl_(std::make_unique<Impl>()) {
  impl_->port = port;
  impl_->content_dir = std::move(content_dir);
  impl_->site = std::move(site);
  Listen();
}

WebHost::~WebHost() {
  StopListening();
}

int WebHost::port() const {
  return impl_->port;
}

std::string WebHost::base() const {
  return fmt::format("http://{}:{}{}", kLoopback, port(), kBasePath);
}

void WebHost::EditSite(const std::function<void(Site&)>& edit) {
  // The edit runs under the lock, so requests wait until it returns.
  const std::lock_guard lock(impl_->mutex);
  edit(impl_->site);
}

void WebHost::SetInterceptor(Interceptor interceptor) {
  const std::lock_guard lock(impl_->mutex);
  impl_->interceptor = std::move(interceptor);
}

void WebHost::StopListening() {
  // Makes a second stop harmless, such as the destructor's after an explicit one. The mutex does
  // not cover server and thread, so stopping and listening must not overlap.
  if (!impl_->server) return;
  impl_->server->stop();
  // The thread still uses the server until its loop ends, so the join has to come before the
  // reset.
  impl_->thread.join();
  impl_->server.reset();
}

void WebHost::Listen() {
  if (!impl_->server) impl_->Start();
}

}  // namespace zv::server
