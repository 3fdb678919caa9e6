/*
 * Offers one method per request, with the callback as the last argument. The methods return
 * nothing, so a caller learns the outcome only through that callback, which OnResponse runs when
 * the answer arrives. The class adds no fields of its own, and no call here depends on an earlier
 * one.
 */
#pragma once

#include <string_view>

#include "net/request_event_traits.h"

namespace zv {

// Gacha machines, achievements, decorations, mail and sub-homes.
class GachaRequestHandler : public RequestEventTraits {
 public:
  void OnResponse(std::string_view pn, const WireObject& answer) const override;

  void SendGetGachaList(const OnRequestCallBack& callback) const;
  void SendGogacha(int gacha_id, const OnRequestCallBack& callback) const;
  void SendGetArchiveData(const OnRequestCallBack& callback) const;
  void SendGetArchiveReward(int eid, const OnRequestCallBack& callback) const;
  // In hundredths of a local unit.
  void SendUpdateDecoratePosition(int id, int x, int y, const OnRequestCallBack& callback) const;
  void SendDeleteDecorate(int id, const OnRequestCallBack& callback) const;
  void SendGerUnreadMails(const OnRequestCallBack& callback) const;
  void SendReceiveMail(int mail_id, const OnRequestCallBack& callback) const;
  // Succeeds only when there is unread mail.
  void SendCheckUnReadMail(const OnRequestCallBack& callback) const;
  void SendGachaFreeSelect(int market_id, int sel_id, const OnRequestCallBack& callback) const;
  void SendGetSubHomes(const OnRequestCallBack& callback) const;
  void SendCreateSubHomes(int data_id, int head_id, std::string_view name_id,
                          const OnRequestCallBack& callback) const;
  void PutNubiInSubHome(int nubi_id, int box_id, const OnRequestCallBack& callback) const;
  void PutDecorateInSubHome(int decorate_id, int box_id, const OnRequestCallBack& callback) const;
  // The sub-home comes first here, whereas PutNubiInSubHome and PutDecorateInSubHome take it
  // second. These are all ints, so a swap compiles unnoticed.
  void ChangeSubHomeHead(int box_id, int head_id, const OnRequestCallBack& callback) const;
  void ChangeSubHomeName(int box_id, std::string_view home_name,
                         const OnRequestCallBack& callback) const;
  // Takes the same arguments as SendCreateSubHomes but makes a different request; which of the two
  // applies is for the caller to decide.
  void SendCreateSubHomeByTicket(int data_id, int head_id, std::string_view name_id,
                                 const OnRequestCallBack& callback) const;
  void SendDeleteSubHome(int subhome_id, const OnRequestCallBack& callback) const;
};

}  // namespace zv
