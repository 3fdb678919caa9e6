#pragma once

#include <string>

#include "platform/base/once.h"
#include "platform/scene/service.h"

namespace zv {

class Texture;

// Runs the tasks that belong to no screen. It lives as long as the game.
class CorutineInstance : public Service<CorutineInstance> {
 public:
  using OnIntCallback = Once<int>;
  using OnRequestCallback = Once<const std::string&>;

  // Runs the callback in a later frame, even after no delay. A component passes `Weak(...)`.
  static void TimeWaitEvent(Once<> callback, float seconds);
  static void TimeWaitEventInt(OnIntCallback callback, float seconds, int argument);

  // Requests to the web server: net/web_requests.cpp. None is repeated or can be cancelled.

  // What the first three hand to their callback when the server cannot be reached.
  static constexpr char kNoAnswer[] = "-1";
  static void SendGetServerInfo(OnRequestCallback callback);
  // `list` is names of tables joined by "|"; the answer is their size in bytes.
  static void SendGetUpdateDataSize(const std::string& list, OnRequestCallback callback);
  static Task GetUpdateDataSize(const std::string& list, OnRequestCallback callback);
  // Opens the maintenance screen if the server says that it is closed.
  static void SendCheckServerGate();
  // The callback does not run when the server cannot be reached.
  static void SendGetAnnounceInfo(OnRequestCallback callback);
  // Puts the picture on the widget and shows it, at once if it has been downloaded before.
  static void SendGetTexture(const std::string& pathName, Texture& texture);

  // The address that every path follows.
  static const std::string& WebServer();
  // "Announce/En/", by the player's language.
  static std::string AnnounceFolder();
  static std::string RandomUrlParam();

  void Wake() { Engine::Local<Handle<CorutineInstance>>() = this; }
};

}  // namespace zv
