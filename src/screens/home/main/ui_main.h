#pragma once

#include <memory>
#include <vector>

#include "frame/home_focus.h"
#include "frame/ui_singleton.h"

namespace zv {

class DecoratePool;
class DroppingPoll;
class DropPool;
class EmojiPool;
class FunctionMenu;
class HomeCreatures;
class HomeRoom;
class Label;
class NubiEvent;
class NubiNameCard;
class NubiStatus;
struct NubiUnit;
class PackArrow;
class PlayerDetail;
class PlayerStatus;
class SceneItemManager;
class ScrollView;
class Sprite;
class SubHomeHandler;
class WireObject;
class ZovevuvaInst;

// The home screen: the room and the interface over it. It is made at the login and never
// destroyed; full screens hide it while they are open.
class UI_Main : public UISingleton<UI_Main>, public HomeFocus {
 public:
  void Wake() override;
  void Show() override;
  // After another home was chosen as the main home.
  void ReCheckHomeBack();
  // Fills the room with what belongs to the home that is shown.
  void ReloadContents();
  void ReConnectCheck();

  // The creatures. Some of the slots may be empty.
  const std::vector<ZovevuvaInst*>& _zovevuvas() const;
  void InitZoveVuva();
  // Whichever home is shown.
  void AddNubiToScene(std::shared_ptr<NubiUnit> unit);
  void DestroyNubiInst(const NubiUnit& unit);
  // Back from a selected creature to the player's own status.
  void ClearSelection();

  // The markers of the home that is shown: right and top, left and bottom.
  Node& GetP1() const;
  Node& GetP2() const;
  Node& GetFlyEffect(Node& parent) const { return _copyFlyEff->Clone(parent); }

  void WriteName();
  // Writes all three currencies. `extra` is poo that was picked up but not yet answered.
  void UpdatePoo(int extra = 0);
  void SetSlideSwitch(int mode);

  bool IsMenuPanelOpen() const;
  void ClickMenuBt(Node* button = nullptr);
  void ClickSubHomeBt();

  HomeRoom* room = nullptr;
  HomeCreatures* creatures = nullptr;
  DecoratePool* _decoratePool = nullptr;
  DropPool* droppool = nullptr;
  DroppingPoll* droppingPoll = nullptr;
  SubHomeHandler* subHomeHandler = nullptr;
  EmojiPool* emojiPool = nullptr;
  ScrollView* _scrollView = nullptr;
  PackArrow* _arrow = nullptr;
  PlayerStatus* playerStatus = nullptr;
  PlayerDetail* playerDetail = nullptr;
  NubiStatus* nubiStatus = nullptr;
  SceneItemManager* sceneItemManager = nullptr;
  FunctionMenu* functionMenu = nullptr;
  NubiEvent* nubiEvent = nullptr;
  NubiNameCard* _nubiNameCard = nullptr;
  Node* _menuBt = nullptr;
  Node* _mail_red_dot = nullptr;
  Node* _daily_red_dot = nullptr;

 private:
  friend Reflect<UI_Main>;

  void LayOutDroppings();
  void WriteCurrencies(int extra_poo);
  void ShowLotteryButton();
  void CheckDailyRedDot();
  void OnRedDotBack(Node* dot, const WireObject& answer);

  // Taps on the room.
  void ClickPanel();
  void PressPanel();
  void Select(ZovevuvaInst& creature);

  // The buttons: ui_main_buttons.cpp.
  void ClickMenuButton(Node& button) { ClickMenuBt(&button); }
  void ClickSetting(Node& button);
  void ClickChat(Node& button);
  void ClickDaily(Node& button);
  void ClickMailBt(Node& button);
  void ClickLotteryBt();
  void ClickPageBt(Node& button);
  void ClickEnableSlide(Node& button);
  void ClickClose(Node& button);

  Label* _name = nullptr;
  Label* _poo = nullptr;
  Label* _crystal = nullptr;
  Label* _money = nullptr;
  Label* _save_and_close = nullptr;
  Node* _SlideSwitch = nullptr;
  Sprite* _lotteryBt = nullptr;
  Node* _copyFlyEff = nullptr;
  bool inited = false;  // The droppings of the login are laid out.
};

}  // namespace zv
