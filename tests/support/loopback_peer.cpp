/*
 * Plays the server's side of one connection at a time, in plain TCP or TLS, for tests of client
 * sockets. The constructor already listens, so a client can connect before Accept is called.
 * UseTls has to come before the Accept that it should affect, and from then on Receive and Send go
 * through the TLS stream. A new Accept or the destructor closes the connection before it.
 */
#include "support/loopback_peer.h"

#include <array>
#include <csignal>
#include <stdexcept>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <unistd.h>

namespace zv {
namespace {

constexpr timeval kPatience{.tv_sec = 5};
constexpr long kCertificateSeconds = 3600;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

Owned<X509> SelfSign(EVP_PKEY* key, const std::string& alternative_name) {
  Owned<X509> certificate(X509_new(), X509_free);
  X509* x = certificate.get();
  X509_set_version(x, X509_VERSION_3);
  X509_NAME_add_entry_by_txt(X509_get_subject_name(x), "O", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>("Test"), -1, -1, 0);
  // The issuer being the subject makes it self-signed, so a client trusts it only if given this
  // very certificate.
  X509_set_issuer_name(x, X509_get_subject_name(x));
  // Starts an hour in the past, so that the certificate is valid from the moment it is made.
  X509_gmtime_adj(X509_getm_notBefore(x), -kCertificateSeconds);
  X509_gmtime_adj(X509_getm_notAfter(x), kCertificateSeconds);
  X509_set_pubkey(x, key);
  const Owned<X509_EXTENSION> name(
      X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, alternative_name.c_str()),
      X509_EXTENSION_free);
  X509_add_ext(x, name.get(), -1);
  // Signing comes last because the signature covers all the fields set above.
  X509_sign(x, key, EVP_sha256());
  return certificate;
}

}  // namespace

struct LoopbackPeer::Tls {
  Owned<SSL_CTX> context{SSL_CTX_new(TLS_server_method()), SSL_CTX_free};
  Owned<SSL> stream{nullptr, SSL_free};
};

LoopbackPeer::LoopbackPeer() : listener_(socket(AF_INET, SOCK_STREAM, 0)) {
  // The port is left at 0, which lets the system choose a free one, so that tests can run side by
  // side. getsockname then writes the chosen port into the same address.
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  socklen_t size = sizeof address;
  if (bind(listener_, generic, size) != 0 || listen(listener_, SOMAXCONN) != 0 ||
      getsockname(listener_, generic, &size) != 0) {
    throw std::runtime_error("Cannot listen on loopback");
  }
  port_ = ntohs(address.sin_port);
  // Accepted sockets inherit these.
  const int on = 1;
  setsockopt(listener_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  // On Linux this limits accept as well as recv, so a client that never comes makes Accept return
  // false after five seconds.
  setsockopt(listener_, SOL_SOCKET, SO_RCVTIMEO, &kPatience, sizeof kPatience);
}

LoopbackPeer::~LoopbackPeer() {
  HangUp();
  close(listener_);
}

bool LoopbackPeer::Accept() {
  HangUp();
  socket_ = accept(listener_, nullptr, nullptr);
  if (socket_ < 0 || !tls_) return socket_ >= 0;
  // Each connection needs a stream of its own, while the context with the key and certificate is
  // kept for all of them.
  tls_->stream.reset(SSL_new(tls_->context.get()));
  SSL_set_fd(tls_->stream.get(), socket_);
  return SSL_accept(tls_->stream.get()) == 1;
}

void LoopbackPeer::UseTls(const std::string& alternative_name,
                          const std::filesystem::path& certificate_file) {
  // OpenSSL may write to a client that has already refused the certificate and gone.
  std::signal(SIGPIPE, SIG_IGN);
  const Owned<EVP_PKEY> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const Owned<X509> certificate = SelfSign(key.get(), alternative_name);
  // The file is closed when this goes out of scope, so the certificate is fully written once
  // UseTls returns.
  const Owned<BIO> file(BIO_new_file(certificate_file.c_str(), "w"), BIO_free_all);
  PEM_write_bio_X509(file.get(), certificate.get());
  tls_ = std::make_unique<Tls>();
  // The context takes its own references to the certificate and the key, so both locals may be
  // freed at the end.
  SSL_CTX_use_certificate(tls_->context.get(), certificate.get());
  SSL_CTX_use_PrivateKey(tls_->context.get(), key.get());
}

std::string LoopbackPeer::Receive() {
  std::array<char, 16 << 10> bytes;
  const ssize_t size = tls_ ? SSL_read(tls_->stream.get(), bytes.data(), bytes.size())
                            : recv(socket_, bytes.data(), bytes.size(), 0);
  // A timeout also ends up here, whereas an orderly close gives 0 and so an empty string.
  if (size < 0) throw std::runtime_error("Neither bytes nor an orderly close arrived");
  return std::string(bytes.data(), size);
}

void LoopbackPeer::Send(std::string_view bytes) {
  if (tls_) {
    SSL_write(tls_->stream.get(), bytes.data(), static_cast<int>(bytes.size()));
  } else {
    send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
  }
}

void LoopbackPeer::HangUp() {
  if (socket_ >= 0) close(socket_);
  // Marks the socket as closed, so that a second call does not close a descriptor that has since
  // been given to something else.
  socket_ = -1;
}

}  // namespace zv
