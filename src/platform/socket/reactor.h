#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/socket/socket_options.h"

namespace zv {

// A byte stream to a host. Destroying it closes the stream, after what was written has gone out.
class Link {
 public:
  // Called only from Reactor::Poll and Reactor::Wait, and may destroy the link.
  class Observer {
   public:
    virtual void OnOpened() = 0;
    virtual void OnReceived(std::string_view bytes) = 0;
    virtual void OnBroken(const std::string& reason) = 0;

   protected:
    ~Observer() = default;
  };

  virtual ~Link() = default;

  // Only once it has opened.
  virtual void Write(std::string_view bytes) = 0;
  // The link breaks unless the deadline is cleared within one step's time.
  virtual void SetDeadline() = 0;
  virtual void ClearDeadline() = 0;
};

// Moves links on, on the caller's thread. It must outlive them.
class Reactor {
 public:
  explicit Reactor(SocketOptions options);
  ~Reactor();

  // Under TLS, with certificate and host name verified, unless the host is loopback.
  std::unique_ptr<Link> Open(const std::string& host, int port, Link::Observer& observer);

  void Poll();
  // Blocks until one thing has happened or the time has passed.
  void Wait(float seconds);

 private:
  class Context;
  class Stream;
  class StreamLink;

  std::unique_ptr<Context> context_;
};

}  // namespace zv
