/*
 * Checks an address and then hands it to a launcher. Open does the checking and calls the private
 * virtual Launch only on success, so an implementation cannot be reached through Open with a
 * refused address.
 */
#include "platform/system/link_opener.h"

#include <algorithm>

#include <SDL_error.h>
#include <SDL_misc.h>

#include "platform/base/ascii.h"
#include "platform/base/log.h"

namespace zv {
namespace {

constexpr std::string_view kSchemes[] = {"http://", "https://", "market://", "itms-apps://"};

bool IsWebOrStoreAddress(std::string_view url) {
  const std::string lower = AsciiLower(url);
  const auto has_scheme = [&](std::string_view scheme) {
    return lower.starts_with(scheme) && lower.size() > scheme.size();
  };
  // Some desktops split an address at blanks on its way to the browser.
  const auto is_blank_or_control = [](unsigned char byte) { return byte <= ' ' || byte == '\x7f'; };
  return std::ranges::any_of(kSchemes, has_scheme) &&
         std::ranges::none_of(url, is_blank_or_control);
}

class SystemLinkOpener : public LinkOpener {
  bool Launch(const std::string& url) override {
    // No NUL byte can cut the C string short, since control bytes were refused earlier. SDL
    // returns 0 on success.
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    Log::Warning("Cannot open {}: {}", url, SDL_GetError());
    return false;
  }
};

}  // namespace

bool LinkOpener::Open(std::string_view url) {
  if (IsWebOrStoreAddress(url)) return Launch(std::string(url));
  Log::Warning("Not a web or store address: {}", url);
  return false;
}

std::unique_ptr<LinkOpener> MakeSystemLinkOpener() {
  return std::make_unique<SystemLinkOpener>();
}

}  // namespace zv
