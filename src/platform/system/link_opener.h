#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace zv {

class LinkOpener {
 public:
  virtual ~LinkOpener() = default;

  // Addresses come from servers, so all but web and store addresses are refused and logged.
  bool Open(std::string_view url);

 private:
  // Sees only addresses that Open has accepted.
  virtual bool Launch(const std::string& url) = 0;
};

// Hands the address to the desktop as one argument, never as a command line.
std::unique_ptr<LinkOpener> MakeSystemLinkOpener();

}  // namespace zv
