/*
 * Runs the chat with one friend at a time, in a panel that is reused for the next. Show starts a
 * new opening, empties the rows and polls from time 0; later polls ask from order_ticks, the
 * latest time shown. Answers carry the number of the opening they were asked in, so those for an
 * earlier one are not drawn. New lines are sorted and put in rows taken from two pools, one for
 * each side. The table's children stand for the lines on show, which the duplicate check and the
 * empty notice both rely on.
 */
#include "screens/social/friends/friend_chat.h"

#include "frame/corutine_instance.h"
#include "frame/display/step_timer.h"
#include "frame/format.h"
#include "frame/game_main.h"
#include "frame/overlay/input_window.h"
#include "frame/overlay/ui_common.h"
#include "frame/sound_manager.h"
#include "frame/transform_util.h"
#include "net/requests.h"
#include "platform/templates/schema.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "screens/social/friends/ui_friend.h"
#include "world/records/heads.h"
#include "world/records/player.h"

namespace zv {
namespace {

constexpr float kPollSeconds = 5;
constexpr float kLayoutDelay = 0.01f;
constexpr int kTypedLine = 1;

constexpr int kNoMessagesText = 352;
constexpr int kFavouriteText = 371;

}  // namespace

ZV_COMPONENT(FriendChat) {
  ZV_LINKS(_viewText, _noMsg, _table, _scrollView, _scrollSlider, _name, _pic, _fav,
           _copy_slot_friend, _copy_slot_self);
  ZV_HANDLERS(Close, ClickChat, ClickViewHome, ClickFavBt, FollowSlider, FollowScrollView);
}

void FriendChat::Awake() {
  _noMsg->SetString(kNoMessagesText);
}

void FriendChat::Show(std::shared_ptr<FriendUnit> unit) {
  curUnit = std::move(unit);
  ++opening_;
  update_delay = 0;
  order_ticks = 0;
  // The repeat rule starts afresh with each opening, but the wait between lines carries over from
  // the last one.
  send_rules_.ForgetLastLine();

  SetActive(true);
  _pic->SetSprite(HeadSprite(curUnit->head));
  _name->SetText(curUnit->name + " Lv." + std::to_string(curUnit->lv));
  _fav->SetActive(GameMain::Inst()._friend_favs.Contains(curUnit->fid));
  _noMsg->SetActive(false);
  // Rows left in the table would pass for lines of this conversation, so they go before the poll
  // can answer.
  EmptySlots();
  Poll();
}

void FriendChat::Update() {
  send_rules_.Advance(Engine::DeltaTime());
  if (StepIsDue(update_delay, kPollSeconds)) Poll();
}

void FriendChat::Poll() {
  NetworkManager::friendRequest().SendGetFriendChats(curUnit->fid, order_ticks,
                                                     Keep(&FriendChat::OnPollBack, opening_));
}

void FriendChat::OnPollBack(int opening, const WireObject& answer) {
  const bool accepted = WireObjectUtil::Accept(answer, Indicator::None);
  // An answer asked for in opening 1 is dropped once opening 2 has begun, even if the friend is
  // the same.
  if (IsDestroyed() || opening != opening_) return;
  if (accepted) ShowNewLines(answer);
  // A refused first poll leaves the chat as empty as one without lines.
  _noMsg->SetActive(_table->GetNode().Children().empty());
}

void FriendChat::ShowNewLines(const WireObject& answer) {
  std::vector<SingleChatUnit> lines;
  for (const WireObject& data : answer.GetArray("back_chat")) {
    // Polls that overlap ask from the same time.
    if (SingleChatUnit line(data); !IsOnShow(line)) lines.push_back(std::move(line));
  }
  // Stable, so lines with the same tick keep the order in which the answer lists them.
  std::ranges::stable_sort(lines, {}, &SingleChatUnit::tick);
  for (const SingleChatUnit& line : lines) AddLine(line);
  if (!lines.empty()) {
    CorutineInstance::TimeWaitEvent(Weak(&FriendChat::ShowNewestLine), kLayoutDelay);
  }
}

bool FriendChat::IsOnShow(const SingleChatUnit& line) const {
  return std::ranges::any_of(_table->GetNode().Children(), [&](const Node* slot) {
    return slot->Get<FriendChatSlot>()->scUnit == line;
  });
}

void FriendChat::AddLine(const SingleChatUnit& line) {
  // Does not fall within an opening: after 500, a line at 480 leaves it at 500.
  order_ticks = std::max(order_ticks, line.tick);
  const bool is_own = line.uid == GameMain::saveData().Uid;
  FriendChatSlot& slot =
      is_own ? TakeSlot(_poolSelf, *_copy_slot_self) : TakeSlot(_poolFriend, *_copy_slot_friend);
  slot.Init(line);
  slot.SetName(is_own ? GameMain::player().GetName() : curUnit->name);
  slot.SetHead(is_own ? GameMain::player().head_id : curUnit->head);
}

FriendChatSlot& FriendChat::TakeSlot(Pool& pool, const FriendChatSlot& model) {
  // Reuses an emptied row if there is one. Otherwise a clone joins the pool, and the iterator is
  // taken from insert because the old one may no longer be valid.
  auto slot = std::ranges::find_if(pool, &FriendChatSlot::isEmpty);
  if (slot == pool.end()) {
    slot = pool.insert(slot, model.GetNode().Clone(GetNode()).Get<FriendChatSlot>());
  }
  (*slot)->GetNode().SetParent(_table->GetNode());
  return **slot;
}

// Rows go back under this node instead of being destroyed, which takes them out of the table and
// frees them for TakeSlot.
void FriendChat::EmptySlots() {
  for (const Pool* pool : {&_poolFriend, &_poolSelf}) {
    for (FriendChatSlot* slot : *pool) {
      slot->SetEmpty();
      slot->GetNode().SetParent(GetNode());
    }
  }
  ShowNewestLine();
}

void FriendChat::ShowNewestLine() {
  _table->Reposition();
  // Measured after Reposition, which lays out the rows that give the table its height. The slider
  // shows only when the table is taller than its view.
  _scrollSlider->SetActive(_table->GetNode().Size().y > _scrollView->GetNode().Size().y);
  _scrollSlider->SetValue(1);
  FollowSlider();
}

void FriendChat::FollowSlider() {
  _scrollView->SetProgress(_scrollSlider->Value());
}

void FriendChat::FollowScrollView() {
  _scrollSlider->SetValue(_scrollView->Progress());
}

void FriendChat::ClickChat() {
  InputWindow& inputField = *UI_Common::Inst()._inputField;
  inputField.ShowClosable("Send Message", Weak(&FriendChat::OnInputMsgBack));
}

void FriendChat::OnInputMsgBack(const std::string& text) {
  if (!send_rules_.Admit(text)) return;
  UI_Common::Inst().ShowLoadingFlower(true);
  NetworkManager::friendRequest().SendAddFriendChats(curUnit->fid, text, kTypedLine,
                                                     Keep(&FriendChat::OnSendBack, opening_));
  // Puts the next timed poll a full 5 seconds away; OnSendBack polls by itself for the new line.
  update_delay = 0;
}

void FriendChat::OnSendBack(int opening, const WireObject& answer) {
  if (!WireObjectUtil::Accept(answer)) return;
  // By now curUnit may be another friend, so only the opening that sent the line polls for it.
  if (GetNode().IsShown() && opening == opening_) Poll();
}

void FriendChat::ClickViewHome(Node& bt) {
  TransformUtil::PlayerTweenScale(bt);
  // With no handler set, the tap does nothing more and the chat stays open.
  if (!onClickView) return;
  onClickView.Run();
  Close();
}

void FriendChat::ClickFavBt(Node& bt) {
  TransformUtil::PlayerTweenScale(bt);
  SoundManager::Inst().PlaySound("bt_snd1");
  IdList& favourites = GameMain::Inst()._friend_favs;
  // The state after this tap, not before it: a friend who is not in the list yet is about to be
  // added.
  const bool is_favourite = !favourites.Contains(curUnit->fid);
  if (is_favourite) {
    favourites.push_back(curUnit->fid);
    UI_Common::Inst().ShowSideHint(Text(kFavouriteText));
  } else {
    favourites.Remove(curUnit->fid);
  }
  _fav->SetActive(is_favourite);
  // Follows the change to the list, so that the save includes it.
  GameMain::SaveAll();
  UI_Friend::Inst().ReCheckItemFav(curUnit->fid);
}

}  // namespace zv
