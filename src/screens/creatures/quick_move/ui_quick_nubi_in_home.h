#pragma once

#include <memory>
#include <vector>

#include "frame/ui_singleton.h"

namespace zv {

class Grid;
class Label;
struct NubiUnit;
class QNHMoveAni;
class QuickNubiItem;
class ScrollView;
struct SubHomeUnit;

// Moves many creatures of one home into the sub-home that is open. It is destroyed when it closes.
class UI_QuickNubiInHome : public UISingleton<UI_QuickNubiInHome> {
 public:
  using UIScreen::Show;
  void Wake() override;
  void Show(int target_id);
  void Close() override { DestroySelf(); }

 private:
  friend Reflect<UI_QuickNubiInHome>;

  void PutZoveVuvas(int box_filter);
  std::vector<std::shared_ptr<NubiUnit>> Selected() const;
  int FreePlaces() const;
  bool HasRoomForMore() const;
  void ShowSelection();
  void ClickPanel();
  void ClickAllSelect(Node& button);

  // The picker of the home to take from.
  void ShowBoxSelect();
  void FillBoxEntry(Node& entry, const SubHomeUnit& home) const;
  void ClickBoxSelPanel();
  void CloseBoxSelect() { _boxSelect->SetActive(false); }

  void ClickAddBt(Node& button);
  void ConfirmMoveZoveVuva();
  Task OnExcuteMove();

  int cur_subhome_id = 0;
  int cur_nubi_count = 0;  // Those that lived there when this screen opened.

  Label* _title = nullptr;
  Label* _homeText = nullptr;
  Label* _sourceName = nullptr;
  Label* _count = nullptr;
  Label* _noPig = nullptr;
  ScrollView* _scrollView = nullptr;
  Grid* _grid = nullptr;
  std::vector<QuickNubiItem*> _items;
  Label* _selectCount = nullptr;
  Node* _allBt = nullptr;
  Node* _addBt = nullptr;
  Label* _addBtText = nullptr;
  Node* _boxSelect = nullptr;
  Grid* _boxSelectGrid = nullptr;
  std::vector<Node*> _bsItems;  // Each is named after its home's id.
  QNHMoveAni* qnhani = nullptr;
};

}  // namespace zv
