/*
 * Keeps the latest world chat lines by polling the server. Each timed poll passes the highest
 * index drawn so far, which the rows report through CheckIndex. Answers go through AddLine, which
 * drops known lines; then the list is trimmed and UpdateChat redraws it. A sent line is not added
 * locally but left to the poll that follows. Closing keeps the lines, and an answer that comes in
 * afterwards is still merged while the screen stays hidden.
 */
#include "screens/social/chat/ui_chat.h"

#include "frame/common_function.h"
#include "frame/corutine_instance.h"
#include "frame/display/step_timer.h"
#include "frame/format.h"
#include "frame/hit_test.h"
#include "frame/home_focus.h"
#include "frame/overlay/input_window.h"
#include "frame/overlay/ui_common.h"
#include "frame/transform_util.h"
#include "net/requests.h"
#include "platform/templates/schema.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "screens/social/friends/friend_ask_panel.h"

namespace zv {
namespace {

constexpr std::size_t kMaxLines = 100;
constexpr float kPollSeconds = 3;
constexpr float kLayoutStepSeconds = 0.05f;
constexpr float kLayoutSeconds = 0.5f;
constexpr float kHeadReach = 0.1f;

constexpr int kWriteText = 248;
constexpr int kTitleText = 2538;

}  // namespace

ZV_COMPONENT(UI_Chat) {
  ZV_LINKS(_title, _grid, _scrollView, _noLines, _chatSlots, friendAskPanel);
  ZV_HANDLERS(Close, ClickMsg, ClickPanel);
}

void UI_Chat::Wake() {
  _title->SetString(kTitleText);
}

void UI_Chat::Show() {
  is_open_ = true;
  HomeFocus::SetFocus(false);
  SetActive(false);
  _scrollView->ResetPosition();
  UI_Common::Inst().ShowLoadingFlower(true);
  // Starts from index 0 even when lines were kept; AddLine drops those already held.
  Poll(0);
}

void UI_Chat::Close() {
  is_open_ = false;
  SetActive(false);
  HomeFocus::SetFocus(true);
}

void UI_Chat::Update() {
  if (StepIsDue(update_delay, kPollSeconds)) Poll(Last_inidex);
  if (start_repos_table && StepIsDue(start_repos_table_t, kLayoutStepSeconds)) _grid->Reposition();
  send_rules_.Advance(Engine::DeltaTime());
}

void UI_Chat::Poll(int index) {
  NetworkManager::marketRequest().SendGetChatList(index, Keep(&UI_Chat::GetChatListBack));
}

void UI_Chat::GetChatListBack(const WireObject& answer) {
  // Only an open screen closes on a failed answer; one closed while the request ran must not give
  // the focus back a second time.
  if (is_open_ && !WireObjectUtil::IsSucced(answer)) Close();
  if (!WireObjectUtil::Accept(answer)) return;

  SetActive(is_open_);
  const WireArray& lines = answer.GetArray("data");
  if (lines.empty()) return;
  for (const WireObject& line : lines) AddLine(ChatUnit(line));
  while (chatDatas.size() > kMaxLines) {
    // The key goes with its line, so both lists stay in step: with 103 lines the three oldest
    // leave.
    chatDataKeys.Remove(chatDatas.front().index);
    chatDatas.erase(chatDatas.begin());
  }
  UpdateChat();
}

void UI_Chat::AddLine(ChatUnit line) {
  if (chatDataKeys.Contains(line.index)) return;
  chatDataKeys.push_back(line.index);
  chatDatas.push_back(std::move(line));
}

void UI_Chat::UpdateChat() {
  CommonFunction::CommonInitSize(chatDatas.size(), _chatSlots, _grid);
  std::size_t slot = chatDatas.size();
  // The oldest line goes to the last slot: three lines fill slots 2, 1 and 0, which leaves the
  // newest in front.
  for (const ChatUnit& line : chatDatas) _chatSlots[--slot]->Init(line);
  _noLines->SetActive(chatDatas.empty());

  _grid->SetActive(true);
  _grid->Reposition();
  // Update now lays the table out again every 0.05 seconds until TableRepos stops it, half a
  // second after this call.
  start_repos_table = true;
  CorutineInstance::TimeWaitEvent(Weak(&UI_Chat::TableRepos), kLayoutSeconds);
}

void UI_Chat::ClickMsg(Node& bt) {
  TransformUtil::PlayerTweenScale(bt);
  UI_Common::Inst()._inputField->ShowClosable(Text(kWriteText), Weak(&UI_Chat::OnEnterMsg));
}

void UI_Chat::OnEnterMsg(const std::string& text) {
  if (!send_rules_.Admit(text)) return;
  UI_Common::Inst().ShowLoadingFlower(true);
  NetworkManager::marketRequest().SendAddChat(text, Keep(&UI_Chat::OnSendBack));
}

void UI_Chat::OnSendBack(const WireObject& answer) {
  if (!WireObjectUtil::Accept(answer)) return;
  _scrollView->ResetPosition();
  Poll(Last_inidex);
}

void UI_Chat::ClickPanel() {
  Log::Info("ClickPanel");
  // Only the height is compared, so a tap anywhere across a row counts if it is level with the
  // head picture.
  const auto is_hit = HitAt(PointerPosition(), Axis::Y, kHeadReach, AnyItem());
  const auto slot = std::ranges::find_if(_chatSlots, is_hit, &ChatSlot::_pic);
  if (slot == _chatSlots.end()) return;
  TransformUtil::PlayerTweenScale((*slot)->_pic);
  (*slot)->CheckFriend();
}

}  // namespace zv
