/*
 * Declares a form with a background, a head and a name, each held as the current choice in
 * cur_bg_index, head_id and name_id. Background() turns the index into a row, so the index and the
 * list have to be kept in step whenever either changes.
 */
#pragma once

#include <string>
#include <vector>

#include "frame/ui_singleton.h"
#include "platform/base/color.h"
#include "world/records/sub_home_unit.h"

namespace zv {

class Grid;
class Label;
class Sprite;
class WireObject;

// Builds a sub-home with the scenery, portrait and name that the player picks.
class UI_CreateSubHome : public UISingleton<UI_CreateSubHome> {
 public:
  static constexpr int kCreateText = 310;

  void Show() override;
  void Close() override;

 private:
  friend Reflect<UI_CreateSubHome>;

  // Because at() checks the index, an empty list or an index past the end throws
  // std::out_of_range. The pointer found there is dereferenced unchecked, so the list must hold no
  // null.
  const EffectData& Background() const { return *_backgroundDatas.at(cur_bg_index); }
  int cost() const;
  void SetBackGroundData();
  void ClickArrow(Node& button);

  void TakeFirstHead();
  void ClickPic(Node& button);
  void OnHeadSelect(int id);
  void SetHead(int id);

  void ClickName();
  void OnNameInput(const std::string& name);

  void ClickCreate(Node& button);
  void CreateByTicket(Node& button);
  void ConfirmCreate();
  void ConfirmTicket();
  void OnCreateBack(const WireObject& answer);

  Label* _title = nullptr;
  Label* _picTitle = nullptr;
  Label* _nameTitle = nullptr;
  Label* _bgTitle = nullptr;
  Label* _diaText = nullptr;
  Label* _name = nullptr;
  Sprite* _pic = nullptr;
  Sprite* _background = nullptr;
  Label* _am = nullptr;
  Sprite* _priceItem = nullptr;
  Label* _price = nullptr;
  Grid* _btnGrid = nullptr;
  Label* _createText = nullptr;
  Node* _ticketBt = nullptr;
  Color poo_color;
  Color gold_color;
  Color crystal_color;

  // Bare pointers that own nothing: the rows have to outlive their use here.
  std::vector<const EffectData*> _backgroundDatas;
  int cur_bg_index = 0;
  int head_id = 0;
  std::string name_id = SubHomeUnit::kNoName;
};

}  // namespace zv
