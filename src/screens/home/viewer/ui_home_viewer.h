#pragma once

#include <map>

#include "frame/player_records.h"
#include "frame/ui_singleton.h"
#include "net/callback_table.h"
#include "world/records/sub_home_unit.h"

namespace zv {

class Grid;
class HomeViewerSubHomeItem;
class HomeViewItems;
class HviewDecorate;
class HviewNubi;
class Label;
struct NubiUnit;
class RunMassage;
class ScrollView;
class Sprite;
class Tween;

// Another player's home, which holds its own records of their things. The screen that opened it
// stays behind it, and is the one to bring the player's home back.
class UI_HomeViewer : public UISingleton<UI_HomeViewer> {
 public:
  using NubiList = std::vector<std::shared_ptr<NubiUnit>>;
  using UISingleton::Show;

  // Asks for a home behind the busy indicator. For the player's own there is only a remark.
  static void RequestHome(int uid, const OnRequestCallBack& callback);

  void Wake() override;
  // With the successful answer to that.
  void Show(const WireObject& answer);
  void Close() override;
  void SetStar(int n);

  NubiList GetNubiUnitByBox(int id) const;
  DecorateList GetDecorateUnitByBox(int id) const;
  // Whether a wash would do anything, in any of the owner's homes.
  bool CheckCleanPass() const;
  // By creature id.
  void UpdateNubiCleans(const std::map<int, int>& cleanliness);

  Node* _mainHomeBG = nullptr;
  HomeViewItems* _friendItems = nullptr;
  int onwer_uid = 0;  // Known only on a visit to a friend.

 private:
  friend Reflect<UI_HomeViewer>;

  void Update() override;
  void ShowOwner(const WireObject& answer);
  void ShowRoom(int id);
  void ShowSubHome(const SubHomeUnit& unit);
  void BackToMain();
  void ShowSubHomes();
  void ShowBoard();

  void ClickPanel();
  void ClickSubHomeBt(Node& bt);
  void ClickSubHomePanel();

  ScrollView* _scrollView = nullptr;
  Node* _subHomeBG = nullptr;
  Node* _nubiPool = nullptr;
  Node* _decoratePool = nullptr;
  std::vector<HviewNubi*> _zovevuvas;
  std::vector<HviewDecorate*> _decorates;

  Node* _playerStatus = nullptr;
  Tween* _playerStatusTA = nullptr;
  Sprite* _head = nullptr;
  Label* _name = nullptr;
  Label* _tag = nullptr;
  Label* _lv = nullptr;
  std::vector<Node*> _stars;
  RunMassage* runMassage = nullptr;

  Node* _subHomeInfo = nullptr;
  Tween* _subHomeInfoTA = nullptr;
  Label* _subHomeBtAm = nullptr;
  Node* _subHomePanel = nullptr;
  Label* _subHomeNoItem = nullptr;
  Grid* _subHomeGrid = nullptr;
  std::vector<HomeViewerSubHomeItem*> _subHomeItems;

  // Of all the owner's homes.
  NubiList _nubiUnits;
  DecorateList _decorateUnits;
  std::vector<SubHomeUnit> _subHomeUnits;
};

}  // namespace zv
