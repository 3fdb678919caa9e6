/*
 * Declares the requests for shops, games of chance, daily tasks, titles, chat and friends. A
 * caller passes the arguments and a callback, and the answer comes back through OnResponse to that
 * callback. The static helpers build the ad data for SendBuyItemByAD.
 */
#pragma once

#include <string_view>

#include "net/request_event_traits.h"

namespace zv {

// Shops, games of chance, daily tasks, titles, the world chat and the friend list.
class MarketRequestHandler : public RequestEventTraits {
 public:
  // Ignores pn: an answer goes to the callback that waits for it, whatever was asked.
  void OnResponse(std::string_view pn, const WireObject& answer) const override;

  void SendGetShops(const OnRequestCallBack& callback) const;
  void SendBuyItem(int index, int am, const OnRequestCallBack& callback) const;
  // `ad_info` is AdFreeInfo() or WatchedAdInfo().
  void SendBuyItemByAD(int index, const WireObject& ad_info,
                       const OnRequestCallBack& callback) const;
  // Succeeds only for an ad-free player.
  void SendCheckAdFlag(const OnRequestCallBack& callback) const;
  // Asks for the price only; the sale itself is a separate request, SendSellNubi, which does not
  // carry the price.
  void SendGetNubiSellPrice(int nubi_id, const OnRequestCallBack& callback) const;
  // `use_sell` is 1 to sell, 0 to give up for adoption.
  void SendSellNubi(int nubi_id, int use_sell, const OnRequestCallBack& callback) const;
  // The world chat after the line `index`.
  void SendGetChatList(int index, const OnRequestCallBack& callback) const;
  // The method adds the current language itself, so the caller passes just the text.
  void SendAddChat(std::string_view msg, const OnRequestCallBack& callback) const;
  void SendCallViewPlayerHome(int plyer_uid, const OnRequestCallBack& callback) const;
  // Both values go into one request, so a caller that has only one of them must still pass
  // something for the other.
  void SendCallSerchFriend(int f_id, std::string_view f_name,
                           const OnRequestCallBack& callback) const;
  void SendAddNubiDailyLove(int nubi_id, const OnRequestCallBack& callback) const;
  void SendGetFriendList(const OnRequestCallBack& callback) const;
  void SendAskFriend(int f_id, const OnRequestCallBack& callback) const;
  void SendConfirmFriend(int f_id, const OnRequestCallBack& callback) const;
  void SendGetExchangeShop(const OnRequestCallBack& callback) const;
  void GoExchange(int id, const OnRequestCallBack& callback) const;
  void SendGetDailyQuest(const OnRequestCallBack& callback) const;
  // Succeeds only when a daily task is unfinished.
  void SendGetDailyQuestRedDot(const OnRequestCallBack& callback) const;
  void SendGetDailyReward(int id, const OnRequestCallBack& callback) const;
  void SendDeleteFriend(int f_id, const OnRequestCallBack& callback) const;
  void SendGetTitles(const OnRequestCallBack& callback) const;
  void CheckTitle(int market_id, const OnRequestCallBack& callback) const;
  void SendEquipTitle(int market_id, const OnRequestCallBack& callback) const;
  void SendGetLabarList(const OnRequestCallBack& callback) const;
  void SendStartLabar(int market_id, const OnRequestCallBack& callback) const;
  void SendGetLabarShops(const OnRequestCallBack& callback) const;
  void SendBuyLabarShops(int mid, const OnRequestCallBack& callback) const;
  void SendCancelFriendAsk(int fid, const OnRequestCallBack& callback) const;
  void GetLotteryList(const OnRequestCallBack& callback) const;
  void GoLottery(int index, const OnRequestCallBack& callback) const;
  // A request like the others, in spite of its name.
  void OnGetLastPrice(const OnRequestCallBack& callback) const;

  // For an ad-free player; goes into SendBuyItemByAD in place of WatchedAdInfo.
  static WireObject AdFreeInfo();
  static WireObject WatchedAdInfo();
};

}  // namespace zv
