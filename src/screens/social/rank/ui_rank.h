#pragma once

#include <map>

#include "frame/ui_singleton.h"
#include "platform/wire/wire_object.h"

namespace zv {

struct EffectData;
class Grid;
class Label;
class RankItem;
class ScrollView;
class Sprite;

// The server's rankings, a page each. A page is asked for once while the screen lives.
class UI_Rank : public UISingleton<UI_Rank> {
 public:
  using UISingleton::Show;

  void Wake() override;
  // With a successful answer for the first ranking. The caller has hidden the home.
  void Show(const WireObject& answer);
  void Close() override;

  void PutRank(const WireArray& rows);
  void SetDot(int id);

 private:
  friend Reflect<UI_Rank>;

  void Update() override;
  void ShowTagsOrTitles();
  void GetRankBack(const WireObject& answer);
  void TakeRanking(const WireObject& answer);
  void OnClipMove(Node& panel);
  void ClickPage();
  void ClickPanel();
  void ClickPrivacy();

  ScrollView* _scrollView = nullptr;
  Node* _panel = nullptr;
  Grid* _grid = nullptr;
  Label* _title = nullptr;
  Node* _center = nullptr;
  Grid* _pageGrid = nullptr;
  Label* _privacy = nullptr;
  std::vector<RankItem*> _items;
  std::vector<Sprite*> _pageDots;  // Each is named with its ranking's id.

  std::vector<const EffectData*> rankGrop;
  std::size_t curPage = 0;
  std::map<int, WireArray> cacheRankList;  // By ranking id.
  bool isTagPage = true;
  float _t = 0;
};

}  // namespace zv
