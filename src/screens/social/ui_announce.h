#pragma once

#include <vector>

#include "frame/ui_singleton.h"

namespace zv {

struct AnnounceButton;
struct AnnounceInfo;
class Grid;
class Label;
class Texture;
class WireObject;

// The pop-up with the day's news, and buttons that lead to what it tells of.
class UI_Announce : public UISingleton<UI_Announce> {
 public:
  using UIScreen::Show;
  void Show(const AnnounceInfo& info);
  void Close() override;

 private:
  friend Reflect<UI_Announce>;

  void ShowPicture(const std::string& name);
  void ShowButtons(const std::vector<AnnounceButton>& buttons);
  void ClickFunBt(Node& button);
  void ShowGachaPage(const WireObject& answer);
  void ClickDisplayAnn();

  Texture* _texture = nullptr;
  Label* _title = nullptr;
  Label* _content = nullptr;
  Label* _display = nullptr;
  Node* _displayBt = nullptr;
  Grid* _grid = nullptr;
  std::vector<Node*> _btns;  // Each is named by its function.
};

}  // namespace zv
