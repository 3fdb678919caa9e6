#pragma once

#include <string>

#include "platform/engine.h"

namespace zv {

enum class BuildSymbol { Debug, Release };
enum class PlatForm { iOS, Android };

// What differs between builds and installations. The defaults reach the stand-in server.
struct Settings {
  static Settings& Get() { return Engine::Local<Settings>(); }

  const std::string& WebBase() const {
    return buildSymbol == BuildSymbol::Release ? release_web_base : debug_web_base;
  }

  std::string Version = "1.0.0";
  int BuildVersion = 1;
  BuildSymbol buildSymbol = BuildSymbol::Debug;
  PlatForm platForm = PlatForm::Android;

  std::string debug_web_base = "http://127.0.0.1:9934/ZoveVuva/";
  std::string release_web_base = "http://127.0.0.1:9934/apps/ZoveVuva/";
  std::string ResourcesURL = "http://127.0.0.1:9934/ZoveVuva/Resources/";
  std::string social_page_url = "https://example.org/zovevuva";

  std::string host = "127.0.0.1";
  int port = 9933;
  std::string zone = "ZoveVuva";

  std::string rewarded_advert_id = "rewarded";
  std::string banner_advert_id = "banner";

  bool developer_overlays = false;  // The frame rate and the log console.
};

}  // namespace zv
