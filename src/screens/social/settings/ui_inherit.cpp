/*
 * Switches this device to another account, or starts a fresh download of the data files.
 * ClickConfirm checks the typed uid and password before sending them, and OnInheritBack stores the
 * account the server returns. The update path asks for the files' total size, offers the download,
 * and on consent hands over to the login screen's loader. Both paths close the screen when they
 * succeed.
 */
#include "screens/social/settings/ui_inherit.h"

#include "frame/common_function.h"
#include "frame/corutine_instance.h"
#include "frame/format.h"
#include "frame/game_main.h"
#include "frame/overlay/ui_common.h"
#include "frame/transform_util.h"
#include "net/guest_login_manager.h"
#include "net/server_info.h"
#include "net/wire_object_util.h"
#include "platform/base/parse.h"
#include "platform/templates/schema.h"
#include "platform/widgets/input_field.h"
#include "platform/widgets/label.h"
#include "screens/home/login/file_data_loader.h"
#include "screens/home/login/ui_login.h"

namespace zv {
namespace {

constexpr int kFillBothText = 154;
constexpr int kBadUidText = 155;
constexpr int kBadPasswordText = 156;
constexpr int kSameAccountText = 158;
constexpr int kUnknownSizeText = 90581;

constexpr std::size_t kUidLength = 9;

}  // namespace

ZV_COMPONENT(UI_Inherit) {
  schema.Extends<UIScreen>();
  ZV_LINKS(_title, _btnText, _checkUpdateText, _inputUid, _inputPwd);
  ZV_HANDLERS(ClickConfirm, ClickCheckUpdate);
}

void UI_Inherit::ClickConfirm() {
  UI_Common& common = UI_Common::Inst();
  const std::string& uid_text = _inputUid->Value();
  const std::string& password = _inputPwd->Value();
  const std::optional<int> uid = ParseNumber(uid_text);
  // Tested before the parse result, so an empty field gets the request to fill in both rather than
  // the complaint about the uid.
  if (uid_text.empty() || password.empty()) return common.ShowCommonHint(kFillBothText);
  // The text must be a number and exactly 9 characters long: "123456789" passes, "12345678" does
  // not. This also rules out an absent value before `*uid` is read below.
  if (!uid || uid_text.size() != kUidLength) return common.ShowCommonHint(kBadUidText);
  if (!CommonFunction::IsNatural_Number(password)) return common.ShowCommonHint(kBadPasswordText);
  if (uid == GameMain::saveData().Uid) return common.ShowCommonHint(kSameAccountText);
  common.ShowLoadingFlower(true);
  GuestLoginManager::Inst().SendInheritByID(*uid, password, Keep(&UI_Inherit::OnInheritBack));
}

void UI_Inherit::OnInheritBack(const WireObject& answer) {
  if (!WireObjectUtil::Accept(answer)) return;
  const int uid = answer.GetInt("uid");
  const std::string& password = answer.GetText("pwd");
  const std::string& name = answer.GetText("name");

  // The uid and password come from the answer, not from the input fields. Both are in place before
  // SaveAll writes them.
  PlayerSaveData& save = GameMain::saveData();
  save.Uid = uid;
  save.Pwd = password;
  GameMain::SaveAll();
  UI_Common::Inst().ShowCommonHint("[00FF00]Hi~ " + Verbatim(name), Weak(&UI_Inherit::Close));
}

void UI_Inherit::ClickCheckUpdate(Node& button) {
  TransformUtil::PlayerTweenScale(button);
  std::string list;
  // Names are joined with a bar after each, so two files give "a|b|" and dropping the last
  // character leaves "a|b". With no files the method returns first, since pop_back needs a
  // non-empty string.
  for (const UpdateFileInfo& file : GameMain::serverInfo().Datas) list += file.FileName + '|';
  if (list.empty()) return UI_Common::Inst().ShowCommonHint("[FFFF00]Nothing to update![-]");
  list.pop_back();
  UI_Common::Inst().ShowLoadingFlower(true);
  CorutineInstance::SendGetUpdateDataSize(list, Keep(&UI_Inherit::ParseFileSize));
}

void UI_Inherit::ParseFileSize(const std::string& text) {
  UI_Common& common = UI_Common::Inst();
  // The loading sign belongs to the shared overlay, so it is taken down even if this screen has
  // been destroyed meanwhile.
  common.ShowLoadingFlower(false);
  if (IsDestroyed()) return;
  // A false result means no download could be offered from this text, and the player is told the
  // size is unknown.
  if (!FileDataLoader::OfferDownload(text, Weak(&UI_Inherit::ConfirmReUpdate))) {
    common.ShowCommonHint(kUnknownSizeText);
  }
}

void UI_Inherit::ConfirmReUpdate() {
  // The list is emptied before the loader asks again, so the new round does not start on top of
  // the old entries.
  GameMain::Inst().FileDatas.clear();
  UI_Login::Inst().fileDataLoader->ReAskDownloadUpdateInfo();
  Close();
}

}  // namespace zv
