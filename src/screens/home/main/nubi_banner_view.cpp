/*
 * Builds a row of banners from a table group, turns to the next one every few seconds and opens a
 * banner's link after a question. Start creates and places the banners, and Update handles both
 * swipes and the timer. Each of them ends in centerOnChild, which keeps the index and the timer in
 * step with the view.
 */
#include "screens/home/main/nubi_banner_view.h"

#include <cmath>

#include "data/data_table_manager.h"
#include "data/rows/effect_data.h"
#include "data/rows/ids.h"
#include "frame/common_function.h"
#include "frame/corutine_instance.h"
#include "frame/format.h"
#include "frame/game_main.h"
#include "frame/overlay/ui_common.h"
#include "frame/transform_util.h"
#include "platform/base/parse.h"
#include "platform/input/input.h"
#include "platform/system/link_opener.h"
#include "platform/templates/schema.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/texture.h"

namespace zv {
namespace {

constexpr int kOpenLinkQuestion = 229;
constexpr float width = 1300;  // From one banner to the next.
constexpr float kBannerScale = 1.95f;
constexpr float kTurnSeconds = 5;

}  // namespace

ZV_COMPONENT(NubiBannerView) {
  ZV_LINKS(_items, _scrollView, _row);
  ZV_HANDLERS(ClickBanner);
}

void NubiBannerView::Start() {
  const auto rows = DataTableManager::GetEffectGroup(EffectGroup::kBanners);
  int place = 0;
  CommonFunction::FillRows(_items, _row, rows, [&](Texture& banner, const EffectData* row) {
    // The counter outlives the single call, so the banners get the places 0, 1, 2 in turn.
    ShowBanner(banner, *row, place++);
  });
  // Must come before the sizes below, which divide by the number of banners.
  if (rows.empty()) return SetActive(false);

  // The first banner lies at the row's origin, half a width from its left end.
  const auto count = static_cast<float>(rows.size());
  // With 4 banners the row is 5200 wide and its pivot is 0.125, which is 650 from the left end.
  _row->SetSize({count * width, _row->Size().y});
  _row->SetPivot({0.5f / count, 0.5f});
  _scrollView->ResetPosition();
}

void NubiBannerView::Update() {
  const int count = static_cast<int>(_items.size());
  const Input& input = Engine::GetInput();
  if (input.PointerWentUp() && input.PressBeganWithin(GetNode())) {
    // A swipe settles on the nearest banner.
    centerOnChild(std::lround(_scrollView->Progress() * static_cast<float>(count - 1)));
  }
  timeout += GameMain::CacheDeltaTime();
  // Wraps around: after banner 3 of 4 comes (3 + 1) % 4, the first.
  if (timeout > kTurnSeconds) centerOnChild((curBannerIndex + 1) % count);
}

void NubiBannerView::ShowBanner(Texture& banner, const EffectData& row, int place) const {
  Node& node = banner.GetNode();
  // ClickBanner reads this name back to find the row.
  node.SetName(std::to_string(row.ID));
  node.SetLocalPosition({static_cast<float>(place) * width, 0});
  node.SetScale(kBannerScale);
  CorutineInstance::SendGetTexture("Banner/banner" + std::to_string(row.ParmA) + ".png", banner);
  node.At("msg").SetActive(row.Discript != 0);
  if (row.Discript != 0) TransformUtil::SetLabelText(node.At("msg"), row.Discript);
  node.At("bg").SetActive(row.ParmF == 1);
}

void NubiBannerView::centerOnChild(int index) {
  // Restarted for swipes as well as for timed turns, so a banner just chosen stays for the full
  // time.
  timeout = 0;
  curBannerIndex = index;
  _scrollView->CenterOn(_items.at(index)->GetNode());
}

void NubiBannerView::ClickBanner(Node& button) {
  Log::Info("{}", button.Name());
  TransformUtil::PlayerTweener(button);
  const EffectData& row = DataTableManager::GetEffDataData(ParseNumber(button.Name()).value_or(0));
  // A banner without a link text only plays its tween.
  if (row.ParmH == 0) return;
  const std::string link = Text(row.ParmH);
  // The link is put into the question, so the player sees where it leads, and is also handed on to
  // GoToUrl.
  UI_Common::Inst().ShowConfirmWindow(Text(kOpenLinkQuestion, {{"%u", link}}),
                                      Weak(&NubiBannerView::GoToUrl, link));
}

void NubiBannerView::GoToUrl(const std::string& cacheURL) {
  Engine::GetLinks().Open(cacheURL);
}

}  // namespace zv
