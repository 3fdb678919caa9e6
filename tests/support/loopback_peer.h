#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace zv {

// The far end of a real socket, scripted by a test. Its calls block, but for a few seconds at most.
class LoopbackPeer {
 public:
  LoopbackPeer();
  ~LoopbackPeer();

  int Port() const { return port_; }

  bool Accept();
  // Writes a new self-signed certificate for a name such as "IP:10.0.0.1" or "DNS:a.example".
  // Accept then answers with it, under TLS.
  void UseTls(const std::string& alternative_name, const std::filesystem::path& certificate_file);

  // The next bytes; empty once the other end has closed.
  std::string Receive();
  void Send(std::string_view bytes);
  void HangUp();

 private:
  struct Tls;

  int listener_;
  int socket_ = -1;
  int port_;
  std::unique_ptr<Tls> tls_;
};

}  // namespace zv
