/*
 * Hands out the engine's ServerInfo and answers questions about the newest build and its download
 * addresses.
 */
#include "net/server_info.h"

#include "frame/game_main.h"

namespace zv {

ServerInfo& GameMain::serverInfo() {
  return Engine::Local<ServerInfo>();
}

bool ServerInfo::HasNewVersion() const {
  // Strictly less, so an equal build counts as current.
  return Settings::Get().BuildVersion < Android_Build_Version;
}

std::string ServerInfo::GetUrl(int index) const {
  return index >= 0 && index < std::ssize(Android_Url) ? Android_Url[index] : std::string();
}

}  // namespace zv
