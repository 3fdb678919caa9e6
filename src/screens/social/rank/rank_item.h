#pragma once

#include <string>
#include <vector>

#include "frame/base_item_unit.h"

namespace zv {

class Label;
class Sprite;
class TweenAlpha;
class WireObject;

// A player's place in a ranking.
struct RankInfo {
  RankInfo() = default;
  explicit RankInfo(const WireObject& data);

  int uid = 0;
  std::string name;
  std::string tag;
  int head_id = 0;
  int poo = 0;
  int home_lv = 0;
  std::vector<int> zovevuvas;
  int succed_rate = 0;
  int equip_title = 0;  // 0 for none.
  int exp = 0;
  int value = 0;  // What is ranked.
};

// The row that shows it.
class RankItem : public BaseItemUnit<RankInfo> {
 public:
  void Init(const RankInfo& info) override;
  void SetNo(int place);
  // An empty name hides it.
  void SetItemPic(std::string_view sprite);

  // The tag and the title share one place, and take turns.
  bool IsTitleEquiped() const { return data.equip_title != 0; }
  void ShowTitle();
  void ShowTag();

  // Tells the player's rating, and offers a visit.
  void CheckStar();

 private:
  friend Reflect<RankItem>;

  void InitTitle();
  void ConfirmViewHome(int uid, int star_count);
  void OnViewHomeBack(int star_count, const WireObject& answer);

  Label* _name = nullptr;
  Sprite* _pic = nullptr;
  Label* _poo = nullptr;
  Label* _nubi_count = nullptr;
  Label* _lv = nullptr;
  Label* _no = nullptr;
  Label* _tag = nullptr;
  Sprite* _cup = nullptr;
  Sprite* _item = nullptr;
  std::vector<Node*> _stars;
  Node* _isYou = nullptr;
  TweenAlpha* _tagTa = nullptr;
  TweenAlpha* _titleTa = nullptr;
  Node* _title = nullptr;  // Holds the two below, and is what `_titleTa` fades.
  Label* _titleText = nullptr;
  Sprite* _titlePic = nullptr;
};

}  // namespace zv
