#pragma once

#include <string>
#include <vector>

namespace zv {

struct AnnounceButton {
  std::string Title;
  std::string Pic;  // A sprite.
  int Fun = 0;      // What it does: see UI_Announce.

  template <class Visitor>
  void VisitFields(Visitor&& visit) {
    visit("Title", Title);
    visit("Pic", Pic);
    visit("Fun", Fun);
  }
};

// The web server's announcement in the player's language.
struct AnnounceInfo {
  bool Active = false;
  int Parm = 0;
  std::string Title;
  std::string Content;
  std::string Pic;  // A file on the web server, or after a "." a built-in picture.
  std::string Url_Main;
  std::string Url_Ios;
  std::string Url_Android;
  std::vector<AnnounceButton> buttons;

  template <class Visitor>
  void VisitFields(Visitor&& visit) {
    visit("Active", Active);
    visit("Parm", Parm);
    visit("Title", Title);
    visit("Content", Content);
    visit("Pic", Pic);
    visit("Url_Main", Url_Main);
    visit("Url_Ios", Url_Ios);
    visit("Url_Android", Url_Android);
    visit("buttons", buttons);
  }
};

}  // namespace zv
