/*
 * Shows one ranking at a time, with a dot for each page, and alternates tags and titles on a
 * timer. Wake loads the list of rankings and builds the dots, then Show takes the first answer.
 * Later pages come from ClickPage, which either reuses cached rows or sends a request whose answer
 * passes through GetRankBack and TakeRanking. Both ways end in PutRank, which relies on `curPage`
 * already naming the page being filled.
 */
#include "screens/social/rank/ui_rank.h"

#include "data/data_table_manager.h"
#include "data/rows/ids.h"
#include "frame/common_function.h"
#include "frame/display/step_timer.h"
#include "frame/format.h"
#include "frame/hit_test.h"
#include "frame/overlay/ui_common.h"
#include "frame/transform_util.h"
#include "net/requests.h"
#include "platform/system/link_opener.h"
#include "platform/templates/schema.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "screens/home/main/ui_main.h"
#include "screens/social/rank/rank_item.h"
#include "world/adverts/ad_manager.h"

namespace zv {
namespace {

constexpr float kTagTurnSeconds = 1.8f;
constexpr float kRowReach = 0.1f;
constexpr float kCullDistance = 2;

constexpr int kOpenLinkQuestion = 229;
constexpr int kTitleText = 231;
constexpr int kPrivacyText = 432;
constexpr int kPrivacyAddress = 433;

}  // namespace

ZV_COMPONENT(UI_Rank) {
  ZV_LINKS(_scrollView, _panel, _grid, _title, _center, _pageGrid, _privacy, _items, _pageDots);
  ZV_HANDLERS(Close, OnClipMove, ClickPage, ClickPanel, ClickPrivacy);
}

void UI_Rank::Wake() {
  _title->SetString(kTitleText);
  _privacy->SetString(kPrivacyText);
  // The list must not be empty: `at` would throw below, and ClickPage takes a remainder by its
  // size.
  rankGrop = DataTableManager::GetEffectGroup(EffectGroup::kRankings);
  CommonFunction::FillRows(_pageDots, _pageGrid, rankGrop, [](Sprite& dot, const EffectData* page) {
    // SetDot finds the current dot by this name, so the dots are named before it is called.
    dot.GetNode().SetName(std::to_string(page->ID));
  });
  _pageGrid->Reposition();
  SetDot(rankGrop.at(curPage)->ID);
}

void UI_Rank::Show(const WireObject& answer) {
  SetActive(true);
  TakeRanking(answer);
}

void UI_Rank::Close() {
  ADManager::Inst().ActiveTheBanner(false);
  // Home is brought back before this screen destroys itself, which comes last.
  UI_Main::Inst().Show();
  DestroySelf();
}

void UI_Rank::Update() {
  if (!StepIsDue(_t, kTagTurnSeconds)) return;
  isTagPage = !isTagPage;
  ShowTagsOrTitles();
}

void UI_Rank::ShowTagsOrTitles() {
  for (RankItem* row : _items) {
    // Rows without a title are passed over and keep showing their tag.
    if (row->IsTitleEquiped()) isTagPage ? row->ShowTag() : row->ShowTitle();
  }
}

void UI_Rank::SetDot(int id) {
  for (Sprite* dot : _pageDots) {
    dot->SetColor(dot->GetNode().Name() == std::to_string(id) ? kWhite : kGrey);
  }
  _title->SetString(DataTableManager::GetEffDataData(id).Discript);
}

void UI_Rank::GetRankBack(const WireObject& answer) {
  if (WireObjectUtil::Accept(answer) && !IsDestroyed()) TakeRanking(answer);
}

void UI_Rank::TakeRanking(const WireObject& answer) {
  ADManager::Inst().StartShowBanner();
  ADManager::Inst().ActiveTheBanner(true);
  const WireArray& rows = answer.GetArray("rank_list");
  // ClickPage searches by the table's ID, so the answer's `rank_id` must match it for a hit. An id
  // already present keeps its first rows.
  cacheRankList.try_emplace(answer.GetInt("rank_id"), rows);
  PutRank(rows);
}

void UI_Rank::PutRank(const WireArray& rows) {
  CommonFunction::CommonPutData(_items, std::vector<RankInfo>(rows.begin(), rows.end()));
  // `ParmB` holds the item to picture beside the rows; 0 gives an empty sprite name, which hides
  // the picture.
  const int item_id = rankGrop.at(curPage)->ParmB;
  const std::string sprite = item_id == 0 ? "" : DataTableManager::GetItemData(item_id).Art2D;
  for (int i = 0; i < std::ssize(rows); ++i) {
    // Places count from 1, so the row at index 0 becomes "No.1". The index relies on CommonPutData
    // having made a row for each record.
    _items[i]->SetNo(i + 1);
    _items[i]->SetItemPic(sprite);
  }
  // A filled row starts with its tag.
  if (!isTagPage) ShowTagsOrTitles();

  // The rows are laid out and the view scrolled back first, since culling depends on where they
  // end up.
  _grid->Reposition();
  _scrollView->ResetPosition();
  OnClipMove(*_panel);
}

void UI_Rank::OnClipMove(Node&) {
  // The predicate holds for filled rows, so spare ones left empty do not qualify.
  CullRows(_items, _center, kCullDistance, [](const RankItem& row) { return !row.isEmpty; });
}

void UI_Rank::ClickPage() {
  // Wraps round: with 4 pages, page 3 is followed by page 0.
  curPage = (curPage + 1) % rankGrop.size();
  const int id = rankGrop[curPage]->ID;
  SetDot(id);
  if (const auto cached = cacheRankList.find(id); cached != cacheRankList.end()) {
    return PutRank(cached->second);
  }
  UI_Common::Inst().ShowLoadingFlower(true);
  NetworkManager::mainRequestHandler().SendGetRankInfo(id, Keep(&UI_Rank::GetRankBack));
}

void UI_Rank::ClickPanel() {
  // The whole panel shares one click handler, so the row is found by its vertical position; a tap
  // that meets none does nothing.
  RankItem* row = FirstHit(_items, Axis::Y, kRowReach);
  if (!row) return;
  TransformUtil::PlayerTweenScale(row);
  row->CheckStar();
}

void UI_Rank::ClickPrivacy() {
  const std::string address = Text(kPrivacyAddress);
  UI_Common::Inst().ShowConfirmWindow(Text(kOpenLinkQuestion, {{"%u", address}}),
                                      [address] { Engine::GetLinks().Open(address); });
}

}  // namespace zv
