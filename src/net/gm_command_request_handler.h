/*
 * Acts mainly as a receiver: OnResponse is the entry point for answers and pushes, running
 * callbacks or showing the progress of a kick. The Send methods share the shape of those in the
 * other handlers, with the callback last, so callers are written the same way. The class adds no
 * fields, and no method needs another to be called first.
 */
#pragma once

#include <string_view>

#include "net/request_event_traits.h"

namespace zv {

// The administrator's command. A player's client only receives on it.
class GMCommandRequestHandler : public RequestEventTraits {
 public:
  void OnResponse(std::string_view pn, const WireObject& answer) const override;
  // OnResponse calls this for an add-item answer; a direct call runs the callback just the same.
  void System_return_AddItem(const WireObject& answer) const;
  // Ends the whole program, not just the session.
  void QuitGame() const;

  // Each logs its name and sends nothing, so its callback never runs.
  void SendAddItem(int uid, int item_id, int amount, const OnRequestCallBack&) const;
  void SendAddNubi(int uid, int species_id, const OnRequestCallBack&) const;
  void SendAddPoo(int uid, int amount, const OnRequestCallBack&) const;
  void SendAddMoney(int uid, int amount, const OnRequestCallBack&) const;
  void SendAddCrystal(int uid, int amount, const OnRequestCallBack&) const;
  void SendAddExp(int uid, int amount, const OnRequestCallBack&) const;
  void SendAddHead(int uid, int head_id, const OnRequestCallBack&) const;
  void SendBroadcastItemMail(int title_id, int item_id, int amount, const OnRequestCallBack&) const;
  void SendBroadcastNubiMail(int title_id, int species_id, const OnRequestCallBack&) const;
  // The title comes second here but first in SendBroadcastItemMail, which has no `uid`. All four
  // are ints, so a shifted argument compiles unnoticed.
  void SendPersonalItemMail(int uid, int title_id, int item_id, int amount,
                            const OnRequestCallBack&) const;
  void SendPersonalNubiMail(int uid, int title_id, int species_id, const OnRequestCallBack&) const;
  void SendResetRank(int rank_id, const OnRequestCallBack&) const;
  void SendResetAllRanks(const OnRequestCallBack&) const;
  void SendBanUser(int uid, const OnRequestCallBack&) const;
  void SendUnbanUser(int uid, const OnRequestCallBack&) const;
  void SendBlockChat(int uid, const OnRequestCallBack&) const;
  void SendUnblockChat(int uid, const OnRequestCallBack&) const;
  void SendAddTitle(int uid, int market_id, const OnRequestCallBack&) const;
  void SendRemoveTitle(int uid, int market_id, const OnRequestCallBack&) const;
  void SendSystemMessage(std::string_view msg, const OnRequestCallBack&) const;
  void SendClearSystemMessage(const OnRequestCallBack&) const;
  void SendReloadTables(const OnRequestCallBack&) const;
  void SendReloadShops(const OnRequestCallBack&) const;
  void SendOpenServerGate(const OnRequestCallBack&) const;
  // Unlike SendOpenServerGate it takes a text, which is not logged either.
  void SendCloseServerGate(std::string_view notice, const OnRequestCallBack&) const;
  void SendKickUser(int uid, const OnRequestCallBack&) const;
  void SendKickAllUsers(std::string_view msg, const OnRequestCallBack&) const;
  // A count could come only through the callback, so no caller may wait for one.
  void SendGetOnlineCount(const OnRequestCallBack&) const;
};

}  // namespace zv
