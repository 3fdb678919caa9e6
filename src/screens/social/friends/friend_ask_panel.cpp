/*
 * Looks a player up and sends them a friend request. Search opens the panel through OnSearchBack,
 * and Show keeps the record found as curUnit, which ClickAsk needs. A tap either declines with a
 * remark or sends the request, whose success adds the new record to the friends screen, if there
 * is one, and shuts the panel. Closing runs onClose, whichever way it came about.
 */
#include "screens/social/friends/friend_ask_panel.h"

#include "frame/format.h"
#include "frame/game_main.h"
#include "frame/overlay/ui_common.h"
#include "frame/overlay/ui_dialog.h"
#include "frame/transform_util.h"
#include "net/requests.h"
#include "platform/templates/schema.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "screens/social/friends/ui_friend.h"
#include "world/records/heads.h"

namespace zv {
namespace {

// An account that takes no requests.
constexpr int kReservedUid = 102029276;
constexpr int kReservedDialogue = 18;

constexpr int kNoSuchPlayerError = 1110;
constexpr int kCannotAddError = 1131;

constexpr int kCannotAddText = 275;
constexpr int kNoSuchPlayerText = 276;
constexpr int kAskText = 277;

void ShowSearchError(const WireObject& answer) {
  switch (WireObjectUtil::GetErrorCode(answer)) {
    case kNoSuchPlayerError:
      return UI_Common::Inst().ShowCommonHint(Yellow(Text(kNoSuchPlayerText)));
    case kCannotAddError:
      return UI_Common::Inst().ShowCommonHint(Yellow(Text(kCannotAddText)));
    default:
      return WireObjectUtil::ShowErrorCode(answer);
  }
}

}  // namespace

ZV_COMPONENT(FriendAskPanel) {
  ZV_LINKS(_pic, _name, _tag, _bttext);
  ZV_HANDLERS(ClickAsk, Close);
}

void FriendAskPanel::Search(int f_id, std::string_view f_name) {
  UI_Common::Inst().ShowLoadingFlower(true);
  NetworkManager::marketRequest().SendCallSerchFriend(f_id, f_name,
                                                      Keep(&FriendAskPanel::OnSearchBack));
}

void FriendAskPanel::OnSearchBack(const WireObject& answer) {
  // Taken down before the outcome is looked at, so that it goes on failure and success alike.
  WireObjectUtil::Hide(Indicator::Busy);
  if (!WireObjectUtil::IsSucced(answer)) return ShowSearchError(answer);
  // The panel may itself be inactive until Show, so its parent tells whether the screen is still
  // up; if not, the result is dropped.
  if (GetNode().Parent()->IsShown()) Show(std::make_shared<FriendUnit>(answer.GetObject("data")));
}

void FriendAskPanel::Show(std::shared_ptr<FriendUnit> unit) {
  curUnit = std::move(unit);
  SetActive(true);
  _pic->SetSprite(HeadSprite(curUnit->head));
  _name->SetText(curUnit->name);
  _tag->SetText(curUnit->tag);
  _bttext->SetString(kAskText);
}

void FriendAskPanel::Close() {
  SetActive(false);
  onClose.Run();
}

void FriendAskPanel::ClickAsk(Node& bt) {
  TransformUtil::PlayerTweenScale(bt);
  // Both remarks come before the request, so neither id is sent from here.
  if (curUnit->fid == kReservedUid) return DeclineWith(kReservedDialogue);
  if (curUnit->fid == GameMain::saveData().Uid) return DeclineWith(kThatIsYouDialogue);
  UI_Common::Inst().ShowLoadingFlower(true);
  NetworkManager::marketRequest().SendAskFriend(curUnit->fid, Keep(&FriendAskPanel::OnAskBack));
}

void FriendAskPanel::DeclineWith(int dialogue) {
  UI_Dialog::Inst().ShowDialogue(dialogue);
  Close();
}

void FriendAskPanel::OnAskBack(const WireObject& answer) {
  // A refused request leaves the panel open, with the same player still on it.
  if (!WireObjectUtil::Accept(answer)) return;
  // The friends screen is told even if this panel was destroyed while the request ran; only Close
  // needs the panel alive.
  UI_Friend::AnnounceChange();
  if (UI_Friend* screen = UI_Friend::FindInst()) {
    screen->AddFriends(std::make_shared<FriendUnit>(answer.GetObject("data")));
  }
  if (!IsDestroyed()) Close();
}

}  // namespace zv
