#pragma once

#include <vector>

#include "frame/id_list.h"
#include "platform/base/once.h"
#include "platform/scene/component.h"

namespace zv {

class Grid;
class Label;
struct MarketData;
class TitleItem;
class WireObject;

// Lets the player pick a portrait and, for themselves, claim and wear titles. The heads to offer
// come from WithHeadList in world/rules/owned_heads.h.
class HeadList : public Component {
 public:
  using OnSelelctHead = Once<int>;

  // How far the player is with a title's condition; empty for one that shows no progress.
  static std::string CheckTitle(const MarketData& title);

  void Wake() { CloseTitleHint(); }
  void Show(const IdList& heads, OnSelelctHead on_select);
  void ShowWithoutTitle(const IdList& heads, OnSelelctHead on_select);
  void ReOpen();
  void Close();

  void ShowTitleHint(const MarketData& title);
  void RefreshTitleItems();

 private:
  friend Reflect<HeadList>;

  void Open(const IdList& heads, OnSelelctHead on_select, bool with_titles);
  void ClickPanel();

  void OnGetTitlesBack(const WireObject& answer);
  void ClickTitlePanel();
  void ClickHintBt(Node& button);
  void OnCheckTitleBack(const WireObject& answer);
  void CloseTitleHint();

  Grid* _panels = nullptr;  // Keeps the heads in the middle when they are alone.
  Label* _title = nullptr;
  Grid* _grid = nullptr;
  std::vector<Node*> _items;  // Each is named after its head's id.
  OnSelelctHead onSelelctHead;

  Node* _titlePanel = nullptr;
  Label* _title_title = nullptr;
  Grid* _titleGrid = nullptr;
  std::vector<TitleItem*> _titleItems;
  Node* _titleHint = nullptr;
  const MarketData* curHintData = nullptr;
};

}  // namespace zv
