#pragma once

#include "frame/ui_singleton.h"

namespace zv {

class Label;
class Slider;
class WireObject;

// The settings. A change takes effect at once, and is stored at the latest on closing.
class UI_Setting : public UISingleton<UI_Setting> {
 public:
  void Show() override;
  void Close() override;

 private:
  friend Reflect<UI_Setting>;

  // The preferences and the ways out: ui_setting.cpp.
  void ShowPreferences();
  void OnBgmSlide();
  void OnSoundSlide();
  void OnPooSlide();
  void ClickLan(Node& button);
  void ClickFreeNubi(Node& button);
  void ClickUseItemAnimation(Node& button);
  void ClickUseSingleMsg(Node& button);
  void ClickDeleteDecorate(Node& button);
  void Flip(bool& flag, Node& button);
  void ClickResetDecorate(Node& button);
  void ConfirmResetDecorate();
  void ClickAnnounceBt(Node& button);
  void ClickQA();
  void ClickTarnwillow();
  void ShowDevice();
  void ClickExit();
  void ConfirmExit();

  // The account: ui_setting_account.cpp.
  static std::string GetEncodePwd();
  void ShowAccount();
  void ClickPwd();
  void ClickInheritBt(Node& button);
  void OnInheritBack(const WireObject& answer);
  void ClickTag();
  void ConfirmChangeTag(const std::string& text);
  void OnChangeTagBack(const WireObject& answer);
  void ClickName();
  void ClickNameAfterDia();
  void ConfirmChangeName(const std::string& value);
  void ConfirmChangeNameBack(const WireObject& answer);

  Label* _title = nullptr;
  Label* _uid = nullptr;
  Label* _pwd = nullptr;
  Label* _nameTitle = nullptr;
  Label* _name = nullptr;
  Label* _tagTitle = nullptr;
  Label* _tag = nullptr;
  Label* _bgmTitle = nullptr;
  Slider* _bgm = nullptr;
  Label* _bgmText = nullptr;
  Label* _soundTitle = nullptr;
  Slider* _sound = nullptr;
  Label* _soundText = nullptr;
  Label* _pooTitle = nullptr;
  Slider* _poo = nullptr;
  Label* _pooText = nullptr;
  // Each is named after its language slot.
  Node* _btTw = nullptr;
  Node* _btJp = nullptr;
  Node* _btEn = nullptr;
  Node* _btCn = nullptr;
  Label* _nubi_free_text = nullptr;
  Node* _nubi_free_bt = nullptr;
  Label* _useItemAni_text = nullptr;
  Node* _useItemAni_bt = nullptr;
  Label* _useSingleMsg_text = nullptr;
  Node* _useSingleMsg_bt = nullptr;
  Label* _deleteDecorate_text = nullptr;
  Node* _deleteDecorate_bt = nullptr;
  Label* _announceText = nullptr;
  Label* _inheritText = nullptr;
  Label* _resetDecorateText = nullptr;

  bool isShowPwd = false;
  int dev_count = 0;  // Taps on the title, behind which the device's details hide.
};

}  // namespace zv
