#pragma once

#include <map>
#include <vector>

#include "frame/ui_singleton.h"

namespace zv {

class Grid;
class Label;
struct NpcData;
class NubiIlastItem;
class ScrollView;
class Sprite;
class SpriteAnimated;
class WireObject;

// The collection book: every species on one page and every decoration on the other.
class UI_ZoveVuva : public UISingleton<UI_ZoveVuva> {
 public:
  // The page of species.
  void Show() override;
  void ShowDecorate();
  void Close() override;

 private:
  friend Reflect<UI_ZoveVuva>;

  enum Page { kSpeciesPage, kDecorationPage };

  void TurnTo(Page page, int title_id);
  void ClickDot();
  void OnGetRecordBack(const WireObject& answer);
  void OnGetDecorateRecordBack(const WireObject& answer);
  void PutDecorations();
  template <class Row, class FillCell>
  void PutCells(const std::vector<const Row*>& rows, std::size_t collected, FillCell fill);
  void CullCells();
  void ClickPanel();

  void ShowDetail(const NpcData& species);
  void ShowDroppingRates(const NpcData& species);
  void CheckDetailAnimated(const NpcData& species, bool collected);
  void ClickDetailPic();
  void CloseDetail() { _detail->SetActive(false); }

  Label* _title = nullptr;
  Label* _counter = nullptr;
  ScrollView* panel = nullptr;
  Grid* _grid = nullptr;
  std::vector<NubiIlastItem*> _items;
  Node* _back = nullptr;
  std::vector<Sprite*> _dots;  // By Page.
  Node* _detail = nullptr;
  SpriteAnimated* anim = nullptr;

  Page curPage = kSpeciesPage;
  std::map<int, int> decorate_records;  // How many were collected, by item.
};

}  // namespace zv
