#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "server/web/endpoints.h"

namespace zv::server {

// The web port on loopback. It answers on threads of its own, which touch nothing but the Site.
class WebHost {
 public:
  // Sees each request first, on a web thread, and may answer in the site's place.
  using Interceptor = std::function<std::optional<WebAnswer>(const WebRequest&)>;

  // Listens at once, on a free port for 0. Throws runtime_error if the port is taken.
  WebHost(int port, std::string content_dir, Site site);
  ~WebHost();

  int port() const;
  // The address that clients put their paths after.
  std::string base() const;

  void EditSite(const std::function<void(Site&)>& edit);
  void SetInterceptor(Interceptor interceptor);

  void StopListening();
  void Listen();

 private:
  class Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace zv::server
