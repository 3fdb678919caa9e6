/*
 * Turns shop, lottery, daily, title, chat and friend actions into requests under the MarketPn
 * sub-commands. Each send method fills a fresh request object made for its callback and passes it
 * to Send, and nothing is stored between calls. OnResponse makes no distinction between
 * sub-commands: every answer goes to RunCallback, so the outcome is dealt with where the callback
 * was written. The two ad helpers only build the object that SendBuyItemByAD nests in its request.
 */
#include "net/market_request_handler.h"

#include "net/request_define.h"

namespace zv {
namespace {

using enum MarketPn;

}  // namespace

// The pn is left unnamed because no answer is treated differently here. A push added to this group
// would need its own branch before RunCallback.
void MarketRequestHandler::OnResponse(std::string_view, const WireObject& answer) const {
  RunCallback(answer);
}

void MarketRequestHandler::SendGetShops(const OnRequestCallBack& callback) const {
  Send(kShops, NewRequestObject(callback));
}

void MarketRequestHandler::SendBuyItem(int index, int am, const OnRequestCallBack& callback) const {
  Send(kBuyItem, NewRequestObject(callback).PutInt("index", index).PutInt("am", am));
}

// The ad data stays a nested object under ad_info, so its keys can't collide with index or with
// fields that NewRequestObject adds.
void MarketRequestHandler::SendBuyItemByAD(int index, const WireObject& ad_info,
                                           const OnRequestCallBack& callback) const {
  Send(kBuyItemByAd,
       NewRequestObject(callback).PutInt("index", index).PutObject("ad_info", ad_info));
}

void MarketRequestHandler::SendCheckAdFlag(const OnRequestCallBack& callback) const {
  Send(kCheckAdFlag, NewRequestObject(callback));
}

void MarketRequestHandler::SendGetNubiSellPrice(int nubi_id,
                                                const OnRequestCallBack& callback) const {
  Send(kNubiSellPrice, NewRequestObject(callback).PutInt("nubi_id", nubi_id));
}

// One request covers both outcomes, and use_sell picks between them: with nubi_id 12 and use_sell
// 0, creature 12 is given up for adoption; with 1 it is sold.
void MarketRequestHandler::SendSellNubi(int nubi_id, int use_sell,
                                        const OnRequestCallBack& callback) const {
  Send(kSellNubi,
       NewRequestObject(callback).PutInt("nubi_id", nubi_id).PutInt("use_sell", use_sell));
}

// The language goes along with the position. SendAddChat adds it in the same way, so reading and
// writing name the same language as long as Language() does not change in between.
void MarketRequestHandler::SendGetChatList(int index, const OnRequestCallBack& callback) const {
  Send(kChatList, NewRequestObject(callback).PutInt("index", index).PutInt("lan", Language()));
}

void MarketRequestHandler::SendAddChat(std::string_view msg,
                                       const OnRequestCallBack& callback) const {
  Send(kAddChat, NewRequestObject(callback).PutText("msg", msg).PutInt("lan", Language()));
}

// The key on the wire is plyer_uid, so renaming it on this side alone would leave the uid unread.
void MarketRequestHandler::SendCallViewPlayerHome(int plyer_uid,
                                                  const OnRequestCallBack& callback) const {
  Send(kViewPlayerHome, NewRequestObject(callback).PutInt("plyer_uid", plyer_uid));
}

// Id and name are both sent, whichever the player searched by; this method does not choose between
// them.
void MarketRequestHandler::SendCallSerchFriend(int f_id, std::string_view f_name,
                                               const OnRequestCallBack& callback) const {
  Send(kSearchFriend, NewRequestObject(callback).PutInt("f_id", f_id).PutText("f_name", f_name));
}

void MarketRequestHandler::SendAddNubiDailyLove(int nubi_id,
                                                const OnRequestCallBack& callback) const {
  Send(kNubiDailyLove, NewRequestObject(callback).PutInt("nubi_id", nubi_id));
}

void MarketRequestHandler::SendGetFriendList(const OnRequestCallBack& callback) const {
  Send(kFriendList, NewRequestObject(callback));
}

// The key f_id is shared with confirming and deleting a friend, while SendCancelFriendAsk uses
// fid.
void MarketRequestHandler::SendAskFriend(int f_id, const OnRequestCallBack& callback) const {
  Send(kAskFriend, NewRequestObject(callback).PutInt("f_id", f_id));
}

void MarketRequestHandler::SendConfirmFriend(int f_id, const OnRequestCallBack& callback) const {
  Send(kConfirmFriend, NewRequestObject(callback).PutInt("f_id", f_id));
}

void MarketRequestHandler::SendGetExchangeShop(const OnRequestCallBack& callback) const {
  Send(kExchangeShop, NewRequestObject(callback));
}

void MarketRequestHandler::GoExchange(int id, const OnRequestCallBack& callback) const {
  Send(kExchange, NewRequestObject(callback).PutInt("id", id));
}

void MarketRequestHandler::SendGetDailyQuest(const OnRequestCallBack& callback) const {
  Send(kDailyQuest, NewRequestObject(callback));
}

void MarketRequestHandler::SendGetDailyQuestRedDot(const OnRequestCallBack& callback) const {
  Send(kDailyQuestRedDot, NewRequestObject(callback));
}

void MarketRequestHandler::SendGetDailyReward(int id, const OnRequestCallBack& callback) const {
  Send(kDailyReward, NewRequestObject(callback).PutInt("id", id));
}

void MarketRequestHandler::SendDeleteFriend(int f_id, const OnRequestCallBack& callback) const {
  Send(kDeleteFriend, NewRequestObject(callback).PutInt("f_id", f_id));
}

void MarketRequestHandler::SendGetTitles(const OnRequestCallBack& callback) const {
  Send(kTitles, NewRequestObject(callback));
}

// Sends the same market_id field as SendEquipTitle; the sub-command alone separates checking from
// equipping.
void MarketRequestHandler::CheckTitle(int market_id, const OnRequestCallBack& callback) const {
  Send(kCheckTitle, NewRequestObject(callback).PutInt("market_id", market_id));
}

void MarketRequestHandler::SendEquipTitle(int market_id, const OnRequestCallBack& callback) const {
  Send(kEquipTitle, NewRequestObject(callback).PutInt("market_id", market_id));
}

void MarketRequestHandler::SendGetLabarList(const OnRequestCallBack& callback) const {
  Send(kLabarList, NewRequestObject(callback));
}

void MarketRequestHandler::SendStartLabar(int market_id, const OnRequestCallBack& callback) const {
  Send(kStartLabar, NewRequestObject(callback).PutInt("market_id", market_id));
}

void MarketRequestHandler::SendGetLabarShops(const OnRequestCallBack& callback) const {
  Send(kLabarShops, NewRequestObject(callback));
}

// The key here is mid, while SendStartLabar sends market_id.
void MarketRequestHandler::SendBuyLabarShops(int mid, const OnRequestCallBack& callback) const {
  Send(kBuyLabarShop, NewRequestObject(callback).PutInt("mid", mid));
}

void MarketRequestHandler::SendCancelFriendAsk(int fid, const OnRequestCallBack& callback) const {
  Send(kCancelFriendAsk, NewRequestObject(callback).PutInt("fid", fid));
}

void MarketRequestHandler::GetLotteryList(const OnRequestCallBack& callback) const {
  Send(kLotteryList, NewRequestObject(callback));
}

void MarketRequestHandler::GoLottery(int index, const OnRequestCallBack& callback) const {
  Send(kLottery, NewRequestObject(callback).PutInt("index", index));
}

// Despite the On in its name this sends a request; the answer arrives through OnResponse like the
// others.
void MarketRequestHandler::OnGetLastPrice(const OnRequestCallBack& callback) const {
  Send(kLastPrize, NewRequestObject(callback));
}

// Holds one flag and no network name, for a purchase where no ad was played.
WireObject MarketRequestHandler::AdFreeInfo() {
  return WireObject().PutBool("ad_unlocked", true);
}

// Names the ad network and leaves ad_unlocked out, so the two kinds of ad data share no key.
WireObject MarketRequestHandler::WatchedAdInfo() {
  return WireObject().PutText("adNetwork", "admob");
}

}  // namespace zv
