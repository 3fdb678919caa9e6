#pragma once

#include <map>
#include <string>

#include "server/web/site.h"

namespace zv::server {

struct WebRequest {
  std::string path;  // Below the web base.
  std::map<std::string, std::string> form;
};

struct WebAnswer {
  std::string body;
  int status = 200;
  std::string type = "text/plain; charset=utf-8";
};

inline WebAnswer NotFound() {
  return {"Not found", 404};
}

// Pictures come from web/ in `content_dir`.
WebAnswer AnswerWebRequest(const WebRequest& request, const Site& site,
                           const std::string& content_dir);

}  // namespace zv::server
