/*
 * Draws one player record as a row and turns a tap into the step that fits the record's state:
 * open the chat with a friend, or ask before a request is accepted or withdrawn. The free
 * functions do the work after the player confirms. They change the shared record, the cancel list
 * or the friend screen's list, and then have the screen redraw what it shows. A visit to a
 * friend's home starts from the chat's button but comes back to the row.
 */
#include "screens/social/friends/friend_item.h"

#include "frame/format.h"
#include "frame/game_main.h"
#include "frame/overlay/ui_common.h"
#include "frame/sound_manager.h"
#include "frame/transform_util.h"
#include "net/requests.h"
#include "platform/base/log.h"
#include "platform/templates/schema.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "screens/home/viewer/home_view_items.h"
#include "screens/home/viewer/ui_home_viewer.h"
#include "screens/social/friends/friend_chat.h"
#include "screens/social/friends/ui_friend.h"
#include "world/records/heads.h"
#include "world/records/rating.h"

namespace zv {
namespace {

constexpr int kNoSuchHomeError = 1134;

constexpr int kLevelText = 149;
constexpr int kWaitingText = 271;
constexpr int kAcceptText = 279;
constexpr int kAcceptQuestion = 280;
constexpr int kNoSuchHomeText = 281;
constexpr int kDeleteText = 294;
constexpr int kDeleteQuestion = 295;
constexpr int kWithdrawQuestion = 384;
constexpr int kDeletedText = 20042;

// These hold on to the record, since the row may show another by the time they run.

void Accept(const std::shared_ptr<FriendUnit>& unit) {
  UI_Common::Inst().ShowLoadingFlower(true);
  NetworkManager::marketRequest().SendConfirmFriend(unit->fid, [unit](const WireObject& answer) {
    if (!WireObjectUtil::Accept(answer)) return;
    SoundManager::Inst().PlaySound("nubi_04");
    // The screen's list shares this record, so the new state is enough to move it from the
    // requests page to the friends page at the refresh below.
    unit->state = FriendUnit::kFriend;
    // The screen may have been closed while the request was on its way.
    if (UI_Friend* screen = UI_Friend::FindInst()) screen->RefeshCurrentPages();
    UI_Friend::AnnounceChange();
  });
}

// Only this device forgets the request; the other player can still accept it.
void Withdraw(const std::shared_ptr<FriendUnit>& unit) {
  // GetFriendsByPage skips the ids in this list, so the request stays hidden until SearchById
  // takes the id out again.
  GameMain::Inst().AddFriendCancelList(unit->fid);
  GameMain::SaveAll();
  if (UI_Friend* screen = UI_Friend::FindInst()) screen->EmptyRowOf(unit->fid);
}

void Delete(const std::shared_ptr<FriendUnit>& unit) {
  UI_Common::Inst().ShowLoadingFlower(true);
  NetworkManager::marketRequest().SendDeleteFriend(unit->fid, [unit](const WireObject& answer) {
    if (!WireObjectUtil::Accept(answer)) return;
    UI_Common::Inst().ShowSideHint(Text(kDeletedText) + Verbatim(unit->name));
    if (UI_Friend* screen = UI_Friend::FindInst()) {
      // RemoveFriend changes just the list, so the row has to be cleared as well.
      screen->RemoveFriend(*unit);
      screen->EmptyRowOf(unit->fid);
    }
  });
}

void ShowViewHomeError(const WireObject& answer) {
  if (WireObjectUtil::GetErrorCode(answer) == kNoSuchHomeError) {
    UI_Common::Inst().ShowFloatHint(Yellow(Text(kNoSuchHomeText)));
  } else {
    WireObjectUtil::ShowErrorCode(answer);
  }
}

}  // namespace

ZV_COMPONENT(FriendItem) {
  ZV_LINKS(_name, _tag, _lv, _pic, _online, _offline, _askbt, _deleteBt, _deleteText, _unreadMsg,
           _fav);
  ZV_HANDLERS(ClickDelete);
}

void FriendItem::Start() {
  _deleteText->SetString(kDeleteText);
}

void FriendItem::Init(std::shared_ptr<FriendUnit> unit) {
  friendUnit = std::move(unit);
  SetActive(true);
  _name->SetText(friendUnit->name);
  _name->SetColor(friendUnit->is_loggined == 1 ? kWhite : kGrey);
  _tag->SetText(friendUnit->tag);
  _pic->SetSprite(HeadSprite(friendUnit->head));
  // A value other than 0 and 1 hides both marks.
  _online->SetActive(friendUnit->oline == 1);
  _offline->SetActive(friendUnit->oline == 0);
  _lv->SetText(StatusText());
  _askbt->SetActive(friendUnit->state == FriendUnit::kAskedMe);
  _askbt->At<Label>("Text").SetString(kAcceptText);
  // A reused row may still show the button and the mark of the record before. PutFriends sets the
  // unread mark again once the rows are filled.
  ActiveDeleteBt(false);
  SetUnreadMsg(false);
  RefreshFav();
}

std::string FriendItem::StatusText() const {
  switch (friendUnit->state) {
    case FriendUnit::kFriend:
      return Text(kLevelText) + std::to_string(friendUnit->lv);
    case FriendUnit::kAskedThem:
      return Text(kWaitingText);
    // A request to the player has no text here, since Init shows the accept button for it.
    default:
      return "";
  }
}

void FriendItem::SetEmpty() {
  // isEmpty reads this pointer, so it has to be cleared and not just the row hidden. Other holders
  // of the record keep it alive.
  friendUnit = nullptr;
  SetActive(false);
}

// Needs a filled row, as it reads the record unchecked. ReCheckItemFav makes sure of that through
// Shows.
void FriendItem::RefreshFav() {
  _fav->SetActive(GameMain::Inst()._friend_favs.Contains(friendUnit->fid));
}

void FriendItem::CheckEvent() {
  UI_Common& overlay = UI_Common::Inst();
  switch (friendUnit->state) {
    case FriendUnit::kFriend: {
      FriendChat& chat = *UI_Friend::Inst()._friendChat;
      chat.Show(friendUnit);
      // Replaces the action set by the row opened before, so that the visit button comes to this
      // row.
      return chat.AddClickViewBtnEvent(Weak(&FriendItem::ConfirmViewHome));
    }
    case FriendUnit::kAskedMe:
      return overlay.ShowConfirmWindow(Text(kAcceptQuestion), std::bind_front(Accept, friendUnit));
    case FriendUnit::kAskedThem:
      return overlay.ShowConfirmWindow(Text(kWithdrawQuestion),
                                       std::bind_front(Withdraw, friendUnit));
    default:
      return;
  }
}

void FriendItem::ClickDelete() {
  Log::Info("ClickDelete");
  UI_Common::Inst().ShowConfirmWindow(Text(kDeleteQuestion), std::bind_front(Delete, friendUnit));
}

void FriendItem::ConfirmViewHome() {
  // EmptyRowOf may have cleared the row since the chat was opened.
  if (isEmpty()) return;
  // The fid is bound now, so the viewer gets the owner that was asked for even if the row shows
  // another record when the answer arrives.
  UI_HomeViewer::RequestHome(friendUnit->fid, Keep(&FriendItem::OnViewHomeBack, friendUnit->fid));
}

void FriendItem::OnViewHomeBack(int fid, const WireObject& answer) {
  // In this order the busy sign goes away and an error is shown even if the row has been
  // destroyed. Just the opening of the home is dropped then.
  WireObjectUtil::Hide(Indicator::Busy);
  if (!WireObjectUtil::IsSucced(answer)) return ShowViewHomeError(answer);
  if (IsDestroyed()) return;

  UI_HomeViewer& viewer = UI_HomeViewer::Inst();
  viewer.Show(answer);
  viewer.SetStar(RatingStars(answer.GetInt("succed_rate")));
  viewer._friendItems->Show();
  viewer.onwer_uid = fid;
}

}  // namespace zv
