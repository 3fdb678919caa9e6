/*
 * Turns each call into one request: a new object that takes the callback, the arguments under
 * their wire keys, and a Send under the matching GachaPn name. Arguments are neither checked nor
 * kept here, so ranges and order are the caller's concern. Whatever its name, an answer goes
 * through OnResponse straight to RunCallback; no pushes are told apart, unlike in
 * FriendRequestHandler.
 */
#include "net/gacha_request_handler.h"

#include "net/request_define.h"

namespace zv {
namespace {

using enum GachaPn;

}  // namespace

// The name is ignored, since no answer gets special treatment before its callback.
void GachaRequestHandler::OnResponse(std::string_view, const WireObject& answer) const {
  RunCallback(answer);
}

void GachaRequestHandler::SendGetGachaList(const OnRequestCallBack& callback) const {
  Send(kGachaList, NewRequestObject(callback));
}

void GachaRequestHandler::SendGogacha(int gacha_id, const OnRequestCallBack& callback) const {
  // The quoted keys belong to the wire format, so renaming a parameter must leave its key as it
  // is.
  Send(kGogacha, NewRequestObject(callback).PutInt("gacha_id", gacha_id));
}

void GachaRequestHandler::SendGetArchiveData(const OnRequestCallBack& callback) const {
  Send(kArchiveData, NewRequestObject(callback));
}

void GachaRequestHandler::SendGetArchiveReward(int eid, const OnRequestCallBack& callback) const {
  Send(kArchiveReward, NewRequestObject(callback).PutInt("eid", eid));
}

void GachaRequestHandler::SendUpdateDecoratePosition(int id, int x, int y,
                                                     const OnRequestCallBack& callback) const {
  // Both coordinates are whole numbers: a local offset of 1.25 has to arrive here as 125, already
  // scaled by the caller.
  Send(kDecoratePosition,
       NewRequestObject(callback).PutInt("id", id).PutInt("x", x).PutInt("y", y));
}

void GachaRequestHandler::SendDeleteDecorate(int id, const OnRequestCallBack& callback) const {
  Send(kDeleteDecorate, NewRequestObject(callback).PutInt("id", id));
}

void GachaRequestHandler::SendGerUnreadMails(const OnRequestCallBack& callback) const {
  // Language() is read at each call, so after a change of language the next request carries the
  // new one.
  Send(kUnreadMails, NewRequestObject(callback).PutInt("lan", Language()));
}

void GachaRequestHandler::SendReceiveMail(int mail_id, const OnRequestCallBack& callback) const {
  Send(kReceiveMail, NewRequestObject(callback).PutInt("mail_id", mail_id));
}

void GachaRequestHandler::SendCheckUnReadMail(const OnRequestCallBack& callback) const {
  // Sends the same `lan` field as SendGerUnreadMails. Keep the two alike, or the check and the
  // list may disagree.
  Send(kCheckUnreadMail, NewRequestObject(callback).PutInt("lan", Language()));
}

void GachaRequestHandler::SendGachaFreeSelect(int market_id, int sel_id,
                                              const OnRequestCallBack& callback) const {
  Send(kFreeSelect,
       NewRequestObject(callback).PutInt("market_id", market_id).PutInt("sel_id", sel_id));
}

void GachaRequestHandler::SendGetSubHomes(const OnRequestCallBack& callback) const {
  Send(kSubHomes, NewRequestObject(callback));
}

void GachaRequestHandler::SendCreateSubHomes(int data_id, int head_id, std::string_view name_id,
                                             const OnRequestCallBack& callback) const {
  // `name_id` is text and needs PutText, although the two ids beside it are ints.
  Send(kCreateSubHome, NewRequestObject(callback)
                           .PutInt("data_id", data_id)
                           .PutInt("head_id", head_id)
                           .PutText("name_id", name_id));
}

void GachaRequestHandler::PutNubiInSubHome(int nubi_id, int box_id,
                                           const OnRequestCallBack& callback) const {
  // The sub-home travels as `box_id` here, but as `subhome_id` in SendDeleteSubHome; the keys are
  // not interchangeable.
  Send(kPutNubi, NewRequestObject(callback).PutInt("nubi_id", nubi_id).PutInt("box_id", box_id));
}

void GachaRequestHandler::PutDecorateInSubHome(int decorate_id, int box_id,
                                               const OnRequestCallBack& callback) const {
  Send(kPutDecorate,
       NewRequestObject(callback).PutInt("decorate_id", decorate_id).PutInt("box_id", box_id));
}

void GachaRequestHandler::ChangeSubHomeHead(int box_id, int head_id,
                                            const OnRequestCallBack& callback) const {
  Send(kSubHomeHead,
       NewRequestObject(callback).PutInt("box_id", box_id).PutInt("head_id", head_id));
}

void GachaRequestHandler::ChangeSubHomeName(int box_id, std::string_view home_name,
                                            const OnRequestCallBack& callback) const {
  // The text goes under `home_name` here, while the two create requests use `name_id`.
  Send(kSubHomeName,
       NewRequestObject(callback).PutInt("box_id", box_id).PutText("home_name", home_name));
}

void GachaRequestHandler::SendCreateSubHomeByTicket(int data_id, int head_id,
                                                    std::string_view name_id,
                                                    const OnRequestCallBack& callback) const {
  // The fields match those of SendCreateSubHomes and only the request name differs, so a change to
  // one set probably concerns the other.
  Send(kCreateSubHomeByTicket, NewRequestObject(callback)
                                   .PutInt("data_id", data_id)
                                   .PutInt("head_id", head_id)
                                   .PutText("name_id", name_id));
}

void GachaRequestHandler::SendDeleteSubHome(int subhome_id,
                                            const OnRequestCallBack& callback) const {
  // Goes out without a question to the player, so a screen that wants a confirmation must ask
  // before calling.
  Send(kDeleteSubHome, NewRequestObject(callback).PutInt("subhome_id", subhome_id));
}

}  // namespace zv
