#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "data/rows/string_table_data.h"

namespace zv::server {

// The folders of the announcements, by language slot.
inline constexpr std::array<const char*, kLanguageCount> kLanguageFolders = {"Tw", "Jp", "En",
                                                                             "Cn"};

struct Announcement {
  struct Button {
    std::string title;
    std::string sprite;
    int function = 0;  // 1 opens the store, 5 the lottery; 2 to 4 close.
  };

  bool active = false;
  std::string title;
  std::string content;
  std::string picture;  // A file of web/Announce/, or "." and the name of a built-in texture.
  std::vector<Button> buttons;
};

struct PublishedTable {
  int version = 0;
  std::string packed;
};

// What the web side tells clients.
struct Site {
  static constexpr char kGateOpen[] = "0";

  std::string gate = kGateOpen;  // Any other text closes the game and is shown to players.
  int newest_build = 1;
  bool update_skippable = true;
  std::vector<std::string> update_urls;  // By language slot.
  bool offer_tables = true;
  std::map<std::string, PublishedTable> tables;
  bool redirect = false;  // Makes clients use game_port, whatever their settings say.
  int game_port = 0;
  std::array<Announcement, kLanguageCount> announcements;
};

std::string ServerInfoJson(const Site& site);
std::string AnnouncementJson(const Announcement& announcement);

}  // namespace zv::server
