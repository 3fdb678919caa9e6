/*
 * Keeps one list of friends and requests and shows it a page at a time. The list comes from the
 * server after Show. From then on GetFriendsByPage picks the records of a page, and PutFriends
 * sorts them, fills the rows and lays the unread marks on top. Taps on the panel go to the row
 * that was hit, while the add button leads through the input window to a search. Code that changes
 * a record or removes one has to ask for the redraw itself.
 */
#include "screens/social/friends/ui_friend.h"

#include "frame/common_function.h"
#include "frame/display/step_timer.h"
#include "frame/format.h"
#include "frame/game_main.h"
#include "frame/hit_test.h"
#include "frame/home_focus.h"
#include "frame/overlay/input_window.h"
#include "frame/overlay/ui_common.h"
#include "frame/overlay/ui_dialog.h"
#include "frame/sound_manager.h"
#include "frame/transform_util.h"
#include "net/requests.h"
#include "platform/base/parse.h"
#include "platform/templates/schema.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "screens/home/main/ui_main.h"
#include "screens/social/friends/friend_ask_panel.h"
#include "screens/social/friends/friend_chat.h"
#include "screens/social/friends/friend_item.h"

namespace zv {
namespace {

constexpr float kHomeCheckSeconds = 0.2f;
constexpr float kRowReach = 0.1f;
constexpr std::size_t kIdLength = 9;

constexpr int kNothingEnteredText = 106;
constexpr int kTitleText = 268;
constexpr int kNoFriendsText = 269;
constexpr int kFriendsPageText = 272;
constexpr int kRequestsPageText = 273;
constexpr int kSearchText = 274;
constexpr int kListChangedText = 278;

void HideHome() {
  HomeFocus::SetFocus(false);
  UI_Main::Inst().SetActive(false);
}

// Those who are logged in come first; then each favourite in turn moves to the very top.
void SortForShow(FriendList& units) {
  // The sort is stable, so records with the same value keep the order of the list.
  std::ranges::stable_sort(units, std::greater(), &FriendUnit::is_loggined);
  // The partition brings the favourites to the front in their old order, and the reverse then
  // turns just that part around. With * for a favourite, A, B*, C, D* becomes B*, D*, A, C and
  // then D*, B*, A, C.
  const auto others = std::stable_partition(units.begin(), units.end(), [](const auto& unit) {
    return GameMain::Inst()._friend_favs.Contains(unit->fid);
  });
  std::reverse(units.begin(), others);
}

}  // namespace

ZV_COMPONENT(UI_Friend) {
  ZV_LINKS(_title, _scrollView, _grid, _noFriends, _filterBt, _message, _deleteBt, friendAskPanel,
           _friendChat, _items);
  ZV_HANDLERS(Close, ClickFilter, ClickPanel, ClickDelete, ClickAddFriend);
}

bool UI_Friend::IsChattingWith(int fid) {
  // Answers false when the screen is not open, so callers need no check of their own.
  return FindInst() && FindInst()->_friendChat->IsOpenWith(fid);
}

void UI_Friend::AnnounceChange() {
  UI_Common::Inst().ShowFloatHint(Yellow(Text(kListChangedText)));
}

void UI_Friend::Show() {
  _title->SetString(kTitleText);
  HideHome();
  SetActive(true);
  // PutFriends shows the grid again, so no stale or blank rows are seen while the list loads.
  _grid->SetActive(false);
  UI_Common::Inst().ShowLoadingFlower(true);
  NetworkManager::marketRequest().SendGetFriendList(Keep(&UI_Friend::OnListBack));
  SetFilterPage(page);
  friendAskPanel->Close();
  SetDeleteMode(false);
}

void UI_Friend::Close() {
  HomeFocus::SetFocus(true);
  UI_Main::Inst().SetActive(true);
  DestroySelf();
}

void UI_Friend::Update() {
  // Hides the home again if something has shown it while this screen is open.
  if (StepIsDue(_t, kHomeCheckSeconds) && UI_Main::Inst().IsActive()) HideHome();
}

void UI_Friend::OnListBack(const WireObject& answer) {
  // Comes before the destroyed check, so that the answer is handled even if the screen was closed
  // meanwhile.
  const bool succeeded = WireObjectUtil::Accept(answer);
  if (IsDestroyed()) return;
  // Without a list there is nothing to show, so a failed answer closes the screen and brings the
  // home back.
  if (!succeeded) return Close();

  _friendUnits.clear();
  // The array is read just when the size is above zero. Otherwise the list stays empty and
  // LayOutRows shows the text for no friends.
  if (answer.GetInt("size") > 0) {
    for (const WireObject& data : answer.GetArray("backData")) {
      _friendUnits.push_back(std::make_shared<FriendUnit>(data));
    }
  }
  const std::vector<int>& unread = answer.GetIntArray("unread_list");
  _unReadMsgList.assign(unread.begin(), unread.end());
  PutFriends(GetFriendsByPage(kFriendsPage));
}

void UI_Friend::AddFriends(std::shared_ptr<FriendUnit> unit) {
  _friendUnits.push_back(std::move(unit));
  RefeshCurrentPages();
}

void UI_Friend::RemoveFriend(const FriendUnit& unit) {
  const auto found = std::ranges::find(_friendUnits, unit.fid, &FriendUnit::fid);
  if (found != _friendUnits.end()) _friendUnits.erase(found);
}

FriendList UI_Friend::GetFriendsByPage(int p) const {
  FriendList units;
  for (const auto& unit : _friendUnits) {
    // A state other than kFriend counts as a request, whichever side sent it.
    if (p != (unit->state == FriendUnit::kFriend ? kFriendsPage : kRequestsPage)) continue;
    // A withdrawn request stays in _friendUnits and is merely skipped here, which lets SearchById
    // bring it back without asking the server.
    if (p == kRequestsPage && GameMain::Inst().IsInFriendCancelList(unit->fid)) {
      Log::Info("In Cancel List:{}", unit->fid);
    } else {
      units.push_back(unit);
    }
  }
  return units;
}

void UI_Friend::PutFriends(FriendList units) {
  // The units are a copy of the pointers, so sorting them leaves the order of _friendUnits alone.
  SortForShow(units);
  CommonFunction::CommonPutData(_items, units);
  for (FriendItem* row : _items) {
    // Has to follow the filling of the rows, because FriendItem::Init hides the mark.
    if (!row->isEmpty()) row->SetUnreadMsg(_unReadMsgList.Contains(row->friendUnit->fid));
  }
  _grid->SetActive(true);
  LayOutRows();
}

// Does not touch _friendUnits, so the record would return at the next refresh unless it was
// removed or its id is in the cancel list. Both callers see to one of these first.
void UI_Friend::EmptyRowOf(int fid) {
  for (FriendItem* row : _items) {
    if (row->Shows(fid)) row->SetEmpty();
  }
  LayOutRows();
}

void UI_Friend::LayOutRows() {
  _grid->Reposition();
  _noFriends->SetString(kNoFriendsText);
  // Goes by the rows and not by the list, so the text also appears when just the other page has
  // records.
  _noFriends->SetActive(std::ranges::all_of(_items, &FriendItem::isEmpty));
}

void UI_Friend::ReCheckItemFav(int uid) {
  for (FriendItem* row : _items) {
    if (row->Shows(uid)) row->RefreshFav();
  }
}

// Changes the look of the buttons alone; the caller sets page and fills the rows. Deleting is
// offered on the friends page only.
void UI_Friend::SetFilterPage(int p) {
  for (int i = 0; i < std::ssize(_filterBt); ++i) _filterBt[i]->SetColor(i == p ? kWhite : kGrey);
  _deleteBt->SetActive(p == kFriendsPage);
}

void UI_Friend::ShowMessage(std::string_view text) {
  TransformUtil::PlayerTweenScale(_message);
  _message->SetActive(true);
  TransformUtil::PlayerTweener(_message);
  _message->At<Label>("Text").SetText(text);
}

void UI_Friend::SetDeleteMode(bool on) {
  IsShowDelete = on;
  for (FriendItem* row : _items) {
    if (!row->isEmpty()) row->ActiveDeleteBt(on);
  }
}

void UI_Friend::ClickFilter(Node& bt) {
  SoundManager::Inst().PlaySound("bt_snd1");
  TransformUtil::PlayerTweenScale(bt);
  // Stands before the early return, so a tap on the page already shown still ends the delete mode.
  SetDeleteMode(false);
  // The button's node has to be named by its page number, since value() has no fallback for a name
  // that does not parse.
  const int chosen = ParseNumber(bt.Name()).value();
  if (chosen == page) return;

  page = chosen;
  SetFilterPage(page);
  RefeshCurrentPages();
  _scrollView->ResetPosition();
  ShowMessage(Text(page == kFriendsPage ? kFriendsPageText : kRequestsPageText));
}

void UI_Friend::ClickPanel() {
  FriendItem* row = FirstHit(_items, Axis::Y, kRowReach);
  if (!row) return;
  TransformUtil::PlayerTweenScale(row);
  row->CheckEvent();
  row->SetUnreadMsg(false);
  // Without this the mark would come back the next time PutFriends fills the rows.
  _unReadMsgList.Remove(row->friendUnit->fid);
}

void UI_Friend::ClickDelete(Node&) {
  SetDeleteMode(!IsShowDelete);
  SoundManager::Inst().PlaySound("s_put");
}

void UI_Friend::ClickAddFriend(Node& bt) {
  TransformUtil::PlayerTweenScale(bt);
  SoundManager::Inst().PlaySound("bt_snd1");
  InputWindow& inputWindow = *UI_Common::Inst()._inputWindow;
  inputWindow.ShowClosable(Text(kSearchText), Weak(&UI_Friend::OnInputBack));
}

// Nine characters that parse as a number are taken as an id. Other input, such as the eight digits
// of 12345678, goes to the panel as text, with 0 for the id.
void UI_Friend::OnInputBack(const std::string& text) {
  Log::Info("{}", text);
  if (text.empty()) {
    UI_Common::Inst().ShowCommonHint(kNothingEnteredText);
  } else if (const auto id = ParseNumber(text); id && text.size() == kIdLength) {
    SearchById(*id);
  } else {
    friendAskPanel->Search(0, text);
  }
}

void UI_Friend::SearchById(int id) {
  GameMain& game = GameMain::Inst();
  // The player's own id is answered here, before a search is made.
  if (id == GameMain::saveData().Uid) {
    UI_Dialog::Inst().ShowDialogue(FriendAskPanel::kThatIsYouDialogue);
  } else if (game.IsInFriendCancelList(id)) {
    // The server still has the withdrawn request, so it only needs showing again.
    game._friend_cancels.Remove(id);
    game.Save();
    PutFriends(GetFriendsByPage(kRequestsPage));
  } else {
    friendAskPanel->Search(id, "");
  }
}

}  // namespace zv
