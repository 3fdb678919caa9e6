/*
 * Switches the room between the main home and a sub-home, and answers where things may be placed
 * in it. Box id 0 means the main home, which is shown at once; any other id needs the server's
 * list first. If the request fails or the list lacks that home, the room falls back to the main
 * one.
 */
#include "screens/home/main/home_room.h"

#include "frame/game_main.h"
#include "net/requests.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/input/input.h"
#include "platform/templates/schema.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/texture.h"
#include "screens/home/main/ui_main.h"
#include "world/records/sub_home_unit.h"

namespace zv {
namespace {

bool ShowsSubHome() {
  return GameMain::GetMainBoxId() != 0;
}

}  // namespace

ZV_COMPONENT(HomeRoom) {
  ZV_LINKS(_mainHome, _subHome, _p1, _p2, _subhomeP1, _subhomeP2);
}

void HomeRoom::LoadBackground() {
  if (!ShowsSubHome()) return ShowBackground(*_mainHome);
  // Both stay hidden until the answer comes, so that no wrong room is seen meanwhile.
  _mainHome->SetActive(false);
  _subHome->SetActive(false);
  NetworkManager::gachaRequest().SendGetSubHomes(Keep(&HomeRoom::GetSubHomeDataBack));
}

Node& HomeRoom::GetP1() const {
  return ShowsSubHome() ? *_subhomeP1 : *_p1;
}

Node& HomeRoom::GetP2() const {
  return ShowsSubHome() ? *_subhomeP2 : *_p2;
}

Vec2 HomeRoom::RandomPosition() const {
  const Vec2 p1 = GetP1().WorldPosition();
  const Vec2 p2 = GetP2().WorldPosition();
  Random& random = Engine::GetRandom();
  // The two axes are drawn separately, which covers the whole rectangle that has the two points as
  // corners.
  return {random.Range(p1.x, p2.x), random.Range(p1.y, p2.y)};
}

bool HomeRoom::HasPress() const {
  return Engine::GetInput().PressBeganWithin(UI_Main::Inst()._scrollView->GetNode());
}

void HomeRoom::GetSubHomeDataBack(const WireObject& answer) {
  if (!WireObjectUtil::IsSucced(answer)) {
    Log::Warning("UI_Main GetSubHomeDataBack ===>{}", WireObjectUtil::GetErrorCode(answer));
    return FallBackToMainHome();
  }
  GameMain::Inst().ReplaceSubHomes(answer);
  // The player may have returned to the main home during the request. The new list is kept, but
  // the room is not touched.
  if (!ShowsSubHome()) return;
  const auto sub_home = GameMain::Inst().GetSubHome(GameMain::GetMainBoxId());
  if (!sub_home) {
    Log::Warning("UI_Main GetSubHomeDataBack ===>No Home id={}", GameMain::GetMainBoxId());
    return FallBackToMainHome();
  }
  _subHome->At<Texture>("background").Load(sub_home->GetTexturePath());
  ShowBackground(*_subHome);
  GameMain::Inst().LoadBGFX(sub_home->GetData());
}

void HomeRoom::FallBackToMainHome() {
  // Reset before the reload, since everything that asks for the current box must already get the
  // main home.
  GameMain::saveData().main_box_id = 0;
  ShowBackground(*_mainHome);
  UI_Main::Inst().ReloadContents();
}

void HomeRoom::ShowBackground(Node& background) {
  // Comparing addresses leaves exactly one of the two active.
  _mainHome->SetActive(&background == _mainHome);
  _subHome->SetActive(&background == _subHome);
  // The room takes the background's size before the scroll view goes back to its start.
  GetNode().SetSize(background.Size());
  UI_Main::Inst()._scrollView->ResetPosition();
}

}  // namespace zv
