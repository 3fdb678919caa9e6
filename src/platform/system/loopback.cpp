/*
 * Decides from the text alone whether a host is this machine, trying IPv4, then IPv6, then the one
 * accepted name.
 */
#include "platform/system/loopback.h"

#include <arpa/inet.h>

#include "platform/base/ascii.h"

namespace zv {

bool IsLoopbackHost(std::string_view host) {
  if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);
  const std::string name = AsciiLower(host);
  if (in_addr v4; inet_pton(AF_INET, name.c_str(), &v4) == 1) {
    return ntohl(v4.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
  }
  if (in6_addr v6; inet_pton(AF_INET6, name.c_str(), &v6) == 1) return IN6_IS_ADDR_LOOPBACK(&v6);
  return name == "localhost";
}

}  // namespace zv
