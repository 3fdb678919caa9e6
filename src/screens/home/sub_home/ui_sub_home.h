#pragma once

#include <memory>
#include <string>
#include <vector>

#include "frame/ui_singleton.h"

namespace zv {

class DropButton;
class EmojiPool;
class Label;
struct NubiUnit;
class ScrollView;
class Slider;
class Sprite;
class SubHomeDecorateItem;
class SubHomeNubiInst;
struct SubHomeUnit;
class Texture;
class TrashButton;
class Tween;
class WireObject;

// One of the player's sub-homes, in place of the home screen. It is destroyed when it closes.
class UI_SubHome : public UISingleton<UI_SubHome> {
 public:
  using UIScreen::Show;
  void Wake() override;
  void Show(std::shared_ptr<SubHomeUnit> unit);
  void Close() override;
  void RefreshInfo();

  // None when that creature is not in the room.
  SubHomeNubiInst* Find(int udid) const;
  void CheckFly(int udid);
  void CheckEmoji(int udid);
  // A creature has arrived with the quick move.
  void AddNubiByQNH(std::shared_ptr<NubiUnit> unit);

  // The creature's values take the place of the room's status.
  void ShowNubiDetail(const NubiUnit& unit);
  void CloseNubiDetail();
  // The name card is a panel of the home screen, so this one steps aside until the card closes.
  void MakeWayForNameCard();
  void OnBackFromNameCard();

  // Where things are dropped.
  void ActiveDeleteBt(bool show);
  void ActiveBackToMainBt(bool show);
  void SetGarbageScale(float scale);
  void SetBackToMainBtScale(float scale);

  std::shared_ptr<SubHomeUnit> subHomeUnit;
  ScrollView* _scrollView = nullptr;
  EmojiPool* emojiPool = nullptr;
  Node* _p1 = nullptr;  // Right and top.
  Node* _p2 = nullptr;  // Left and bottom.
  TrashButton* _decorateDeleteBt = nullptr;
  Node* _decorateDeleteLockBt = nullptr;
  DropButton* _backToMainBt = nullptr;

 private:
  friend Reflect<UI_SubHome>;

  void Update() override;
  bool IsMainHome() const;
  void ShowIdentity();
  void PutCreatures();
  SubHomeNubiInst& GetActiveOne();
  void Scatter(SubHomeNubiInst& creature);

  void ClickPanel();
  void PressPanel();

  // The buttons: ui_sub_home_buttons.cpp.
  void Acknowledge(Node& button);
  void ClickChangeName(Node& button);
  void OnInputNameBack(const std::string& text);
  void OnChangeNameBack(const std::shared_ptr<SubHomeUnit>& unit,
                        const std::string& cache_sel_chname, const WireObject& answer);
  void ClickChangePic(Node& button);
  void ShowHeadPicker();
  void OnHeadSelect(int head_id);
  void OnChangeHeadBack(const std::shared_ptr<SubHomeUnit>& unit, int cache_sel_head,
                        const WireObject& answer);
  static void ShowNewIdentity();
  void ClickPivot(Node& button);
  void SetAsMainHome(Node& button);
  void ClickDelete(Node& button);
  void ConfirmDelete();
  void OnDeleteBack(int id, const WireObject& answer);
  void ClickEnableSlide(Node& button);
  void ClickMassage(Node& button);
  void ClickQuickNubi(Node& button);

  Texture* _background = nullptr;
  Node* _outline = nullptr;
  float adjust_out_time = 0;
  Node* _nubiPool = nullptr;
  std::vector<SubHomeNubiInst*> _nubiInst;
  Node* _decoratePool = nullptr;
  std::vector<SubHomeDecorateItem*> _decorateItems;

  Node* _homeStatus = nullptr;
  Tween* _statusTA = nullptr;
  Sprite* _head = nullptr;
  Label* _name = nullptr;
  Label* _nubiCount = nullptr;
  Label* _decorateCount = nullptr;
  Node* _mainHomeBt = nullptr;
  Node* _SlideSwitch = nullptr;

  Node* _nubiDetail = nullptr;
  Sprite* _nubiDetailPic = nullptr;
  Label* _nubiDetailName = nullptr;
  Slider* _nubiDetailFeed = nullptr;
  Slider* _nubiDetailClean = nullptr;
  Label* _nubiDetailFeedValue = nullptr;
  Label* _nubiDetailCleanValue = nullptr;
};

}  // namespace zv
