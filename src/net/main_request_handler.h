/*
 * Declares the requests about the account, its creatures and the home, each taking the callback
 * that is to receive its answer. The send methods return nothing, so a caller learns the result
 * only in that callback. OnResponse is the entry for answers and for messages the server pushes
 * unasked.
 */
#pragma once

#include <string_view>
#include <vector>

#include "net/request_event_traits.h"

namespace zv {

// The account, the creatures and the home.
class MainRequestHandler : public RequestEventTraits {
 public:
  // Kicks and system messages have no waiting request, so they are acted on here instead of going
  // to a callback.
  void OnResponse(std::string_view pn, const WireObject& answer) const override;

  void SendCreateUser(std::string_view player_name, int head_id,
                      const OnRequestCallBack& callback) const;
  // Also used on a reconnect, when NetworkManager repeats the login with the saved account.
  void SendLoginUser(int uid, std::string_view pwd, const OnRequestCallBack& callback) const;
  void CheckPoos(const OnRequestCallBack& callback) const;
  // On the main connection; the title screen uses GuestLoginManager.
  void InheritByID(int uid, std::string_view pwd, const OnRequestCallBack& callback) const;
  // How many of each kind were harvested.
  void SendCropPoos(int poo, int poo_gold, int poo_rainbow,
                    const OnRequestCallBack& callback) const;
  void SendNubiRecords(const OnRequestCallBack& callback) const;
  void SendGetRankInfo(int rank_id, const OnRequestCallBack& callback) const;
  // nubi_uid names the creature and item_id the item used on it.
  void SendFeedNubi(int nubi_uid, int item_id, const OnRequestCallBack& callback) const;
  void SendExcuteItem(int item_id, const OnRequestCallBack& callback) const;
  void SendGetHeadList(const OnRequestCallBack& callback) const;
  void SendChangeHead(int head_id, const OnRequestCallBack& callback) const;
  void SendChangeNubiName(int nubi_uid, std::string_view new_name,
                          const OnRequestCallBack& callback) const;
  // Asks for the id and password with which another device takes this account over.
  void SendInheritSave(const OnRequestCallBack& callback) const;
  // Sends the same field as SendChangePlayerNameInSetting under another sub-command.
  void SendChangePlayerName(std::string_view change_name, const OnRequestCallBack& callback) const;
  void SendCleanNubi(int nubi_uid, int item_id, const OnRequestCallBack& callback) const;
  void SendGetDecorateRecords(const OnRequestCallBack& callback) const;
  void SendChangePlayerTag(std::string_view change_tag, const OnRequestCallBack& callback) const;
  void SendChangePlayerNameInSetting(std::string_view change_name,
                                     const OnRequestCallBack& callback) const;
  void GetNubi(int nubid, const OnRequestCallBack& callback) const;
  // Places one creature; SendUpdateAllNubiPositions does it for many in a single request.
  void UpdateNubiPosition(int nubid, int x, int y, const OnRequestCallBack& callback) const;
  void GetAllZoveVuva(const OnRequestCallBack& callback) const;
  void SendCheckPlayerDaily(const OnRequestCallBack& callback) const;
  // Three lists of one length.
  void SendUpdateAllNubiPositions(const std::vector<int>& nubids, const std::vector<int>& x,
                                  const std::vector<int>& y,
                                  const OnRequestCallBack& callback) const;
  void SendGetRunMessage(const OnRequestCallBack& callback) const;
  void SendSetRunMessage(std::string_view msg, const OnRequestCallBack& callback) const;
  // The home now shown; 0 is the main home.
  void SendCurrentBoxId(int box_id, const OnRequestCallBack& callback) const;
  // Sent in the order of arr, which is neither sorted nor checked first.
  void SendSubHomeSortArray(const std::vector<int>& arr, const OnRequestCallBack& callback) const;
};

}  // namespace zv
