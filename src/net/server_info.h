#pragma once

#include <string>
#include <vector>

#include "frame/save_records.h"

namespace zv {

// One game server.
struct ServerList {
  int id = 0;
  int title = 0;
  std::string host;
  std::string zone;
  int port = 0;
  std::vector<std::string> rooms;

  template <class Visitor>
  void VisitFields(Visitor&& visit) {
    visit("id", id);
    visit("title", title);
    visit("host", host);
    visit("zone", zone);
    visit("port", port);
    visit("rooms", rooms);
  }
};

// What the web server says about builds, tables and game servers.
struct ServerInfo {
  bool HasNewVersion() const;
  // Empty when there is no such address.
  std::string GetUrl(int index) const;
  int GetBuildVersion() const { return Android_Build_Version; }
  bool GetBuildFlag() const { return Android_Flag; }

  int Android_Build_Version = 0;         // The newest build.
  bool Android_Flag = false;             // Its notice offers to skip it.
  std::vector<std::string> Android_Url;  // Where to get it, by language slot.
  int Ios_Build_Version = 0;
  bool Ios_Flag = false;
  std::vector<std::string> Ios_Url;
  bool UseServerData = false;  // Tables are to be brought up to `Datas`.
  bool lbv = false;
  bool UseServerHost = false;  // The first of `SerList` replaces the settings.
  std::vector<UpdateFileInfo> Datas;
  std::vector<ServerList> SerList;
  int UpdatePosFlag = 0;

  template <class Visitor>
  void VisitFields(Visitor&& visit) {
    visit("Android_Build_Version", Android_Build_Version);
    visit("Android_Flag", Android_Flag);
    visit("Android_Url", Android_Url);
    visit("Ios_Build_Version", Ios_Build_Version);
    visit("Ios_Flag", Ios_Flag);
    visit("Ios_Url", Ios_Url);
    visit("UseServerData", UseServerData);
    visit("lbv", lbv);
    visit("UseServerHost", UseServerHost);
    visit("Datas", Datas);
    visit("SerList", SerList);
    visit("UpdatePosFlag", UpdatePosFlag);
  }
};

}  // namespace zv
