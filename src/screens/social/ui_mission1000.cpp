/*
 * Plays a ceremony as a timed sequence between two dialogues. Show only prepares the screen; a
 * click on the album opens the first dialogue, which leads to Play and its coroutine. Sequence
 * reveals the certificate piece by piece, and the second dialogue leads to ShowContinue, which
 * also asks the server about a title. ClickClose merely starts the closing tween, while Close
 * marks the mission done and gives the focus back.
 */
#include "screens/social/ui_mission1000.h"

#include <fmt/format.h>

#include "data/data_table_manager.h"
#include "data/rows/ids.h"
#include "frame/format.h"
#include "frame/game_main.h"
#include "frame/home_focus.h"
#include "frame/node_ref.h"
#include "frame/overlay/ui_common.h"
#include "frame/overlay/ui_dialog.h"
#include "net/requests.h"
#include "platform/scene/task.h"
#include "platform/templates/schema.h"
#include "platform/widgets/label.h"
#include "platform/widgets/tween.h"
#include "platform/widgets/typewriter.h"
#include "world/missions/mission_manager.h"
#include "world/records/player.h"

namespace zv {
namespace {

constexpr int kAlbumDialogue = 21;
constexpr int kFarewellDialogue = 22;

std::string Today() {
  const Date now = Engine::Now();
  // The offset is added before the conversion, so the UTC fields hold the local date. At 20:00 UTC
  // on 4 May 2024, an offset of eight hours gives 2024/05/05.
  const DateTime local = UtcDateTime(now.unix_ms + now.utc_offset_ms);
  return fmt::format("{}/{:02}/{:02}", local.year, local.month, local.day);
}

void Reveal(Tween& tween) {
  tween.SetActive(true);
  tween.Restart();
}

void Write(Label& label, std::string text) {
  label.SetActive(true);
  label.GetNode().Get<Typewriter>()->Type(std::move(text));
}

// The ceremony goes on without the title, so a refusal shows nothing.
void OnCheckTitleBack(const WireObject& answer) {
  // A request can succeed and still report nothing checked, so both are needed before the hint.
  if (!WireObjectUtil::IsSucced(answer) || !answer.GetBool("checked")) return;
  UI_Common::Inst().ShowNameTitleHint(DataTableManager::GetMarketData(answer.GetInt("market_id")));
}

}  // namespace

ZV_COMPONENT(UI_Mission1000) {
  schema.Extends<UIScreen>();
  ZV_LINKS(_album, _whiteMask, _certificate, _bg, _lv99, _name, _time, _tatoo, _contunue, _closeTa);
  ZV_HANDLERS(ClickAlbum, ClickClose);
}

void UI_Mission1000::Show() {
  // If this tween were still playing, isClosing would hold and ClickClose would ignore the player.
  _closeTa->Stop();
  _certificate->SetActive(false);
  SetActive(true);
  HomeFocus::SetFocus(false);
}

void UI_Mission1000::ClickAlbum() {
  UI_Dialog::Inst().ShowDialogue(kAlbumDialogue, Weak(&UI_Mission1000::Play));
}

void UI_Mission1000::Play() {
  _certificate->SetActive(false);
  StartTask(Sequence());
}

// The waits add up to 12 seconds: 3, 2, 2, 1, 2 and 2. Each step relies on them alone, not on a
// signal that the tween or text before it has ended.
Task UI_Mission1000::Sequence() {
  // Clears what an earlier run may have revealed. All but the album are shown again further down.
  for (const NodeRef later :
       std::initializer_list<NodeRef>{_album, _name, _time, _lv99, _contunue, _tatoo}) {
    later->SetActive(false);
  }
  FadeWhiteMask(0, 1);
  co_await Seconds{3};

  // Switched on behind the white mask, so that it comes into view as the mask fades out.
  _certificate->SetActive(true);
  FadeWhiteMask(1, 0);
  co_await Seconds{2};

  Reveal(*_lv99);
  _bg->Restart();
  co_await Seconds{2};

  Write(*_name, GameMain::player().GetName());
  co_await Seconds{1};

  Write(*_time, Today());
  co_await Seconds{2};

  Reveal(*_tatoo);
  co_await Seconds{2};

  UI_Dialog::Inst().ShowDialogue(kFarewellDialogue, Weak(&UI_Mission1000::ShowContinue));
}

void UI_Mission1000::FadeWhiteMask(float from, float to) {
  // The range is set before the restart, so the tween plays with the new values.
  _whiteMask->from = from;
  _whiteMask->to = to;
  Reveal(*_whiteMask);
}

void UI_Mission1000::ShowContinue() {
  Reveal(*_contunue);
  // The callback is a free function that touches nothing of this screen, so the answer may come
  // after it has closed.
  NetworkManager::marketRequest().CheckTitle(MarketId::kTopLevelTitle, OnCheckTitleBack);
}

bool UI_Mission1000::isClosing() const {
  return _closeTa->IsPlaying();
}

void UI_Mission1000::ClickClose() {
  // Further clicks during the closing tween would start it over.
  if (!isClosing()) _closeTa->Restart();
}

void UI_Mission1000::Close() {
  MissionManager::MarkDone(MissionId::kTopLevel);
  HomeFocus::SetFocus(true);
  DestroySelf();
}

}  // namespace zv
