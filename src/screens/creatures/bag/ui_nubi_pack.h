#pragma once

#include <vector>

#include "frame/ui_singleton.h"
#include "world/records/nubi_manager.h"

namespace zv {

class Grid;
class HomeTabs;
struct ItemUnit;
class Label;
class NubiPackItem;
class Panel;
class ScrollView;
class SortPanel;

// The player's creatures, home by home, with care for one of them or for all.
class UI_NubiPack : public UISingleton<UI_NubiPack> {
 public:
  static NubiList SortRule(int rule, NubiList creatures);

  void Wake() override;
  // It stays hidden until the server has sent the creatures.
  void Show() override;
  void Close() override;

 private:
  friend Reflect<UI_NubiPack>;

  // The list.
  void RequestCreatures();
  void GiveUpOpening();
  void GetAllZoveVuvaBack(const WireObject& answer);
  void ShowPage();
  void PutZoveVuva(const NubiList& creatures);
  void LayOutRows();
  void OnClipMove();
  bool IsInView(const NubiPackItem& row) const;
  void ClickPanel();
  void ClickFilter(Node& button);

  // The action column, which cares for one creature: ui_nubi_pack_care.cpp.
  void ShowNubiEvent(NubiPackItem& row);
  void CloseNubiEvent() { _nubiEvent->SetActive(false); }
  void MoveNubiEventToRow();
  void ClickNubiEventItem(Node& cell);
  void ExcuteItem(int item_id);
  void OnFeedBack(int feed_item, const WireObject& answer);
  void OnCleanBack(int feed_item, const WireObject& answer);
  // False after a refusal.
  bool ApplyCare(int feed_item, const WireObject& answer);
  void UpdateNubiEventItemAm(int item_id);
  void ShowNameCard();
  void OnBackFromNameCard();

  // The bottom row, which cares for all: the same file.
  void InitSceneItems();
  void ClickSceneItems(Node& cell);
  void CheckItemEffect(int scene_item_uid);
  void ExcuteItemEffect();
  void ExcuteItemEffectClickNo();
  void OnExcuteItemBack(const ItemUnit& stack);

  Node* _noNubi = nullptr;  // In the middle of the list, so rows are culled by it too.
  std::vector<NubiPackItem*> _items;
  Grid* _grid = nullptr;
  ScrollView* scrollView = nullptr;
  Panel* _panel = nullptr;
  Label* _amount = nullptr;
  HomeTabs* _tabs = nullptr;
  SortPanel* _sortPanel = nullptr;

  Node* _nubiEvent = nullptr;
  Grid* _nubiEventGrid = nullptr;
  std::vector<Node*> _nubiEventItems;
  NubiPackItem* curClickNubi = nullptr;  // Filled whenever the column is shown.

  Grid* _sceneItemGrid = nullptr;
  std::vector<Node*> _scenetItems;
  Node* _noSceneItems = nullptr;
};

}  // namespace zv
