/*
 * Types dialogue rows out one after another and reports when the group is done. ShowDialogue loads
 * the rows and calls Next, which prepares a line through StartRow; Update then reveals it step by
 * step. While StartDia is set, Next completes the line, otherwise it takes the next row or, after
 * the last, goes to FinishMsg.
 */
#include "frame/overlay/ui_dialog.h"

#include "data/data_table_manager.h"
#include "frame/format.h"
#include "frame/game_main.h"
#include "platform/base/log.h"
#include "platform/input/input.h"
#include "platform/templates/schema.h"
#include "platform/widgets/label.h"
#include "platform/widgets/tween.h"
#include "platform/widgets/typewriter.h"

namespace zv {
namespace {

constexpr float kTypingSpeed = 2;
constexpr float kStepTime = 0.05f;

std::string LineText(int id) {
  return Text(id, {{"%n", "名稱待實裝"}});
}

}  // namespace

ZV_COMPONENT(UI_Dialog) {
  ZV_LINKS(_Name, _TextContent, _ta);
  ZV_HANDLERS(Next);
}

void UI_Dialog::ShowDialogue(int group_id, OnDiaFinished on_finished) {
  Log::Info("ShowDialogue:{}", group_id);
  _ta->Restart();
  _Name->SetText("");
  _TextContent->SetText("");
  onDiaFinished = std::move(on_finished);
  _dialogGroup = DataTableManager::GetDialogueGroup(group_id);
  curIndex = 0;
  StartDia = false;
  Show();
  // A group without rows goes straight to FinishMsg, so its callback runs before this returns.
  Next();
}

void UI_Dialog::Next() {
  // The flag is cleared as it is read, so one press completes the line and the next moves on.
  if (std::exchange(StartDia, false)) {
    _TextContent->SetText(DiscrptStr);
  } else if (curIndex < _dialogGroup.size()) {
    StartRow(*_dialogGroup[curIndex++]);
  } else {
    FinishMsg();
  }
}

// Closes before running the callback, so a callback that calls ShowDialogue leaves the new group
// open.
void UI_Dialog::FinishMsg() {
  Close();
  onDiaFinished.Run();
}

void UI_Dialog::Update() {
  if (StartDia) {
    // With a delta of 0.016 the timer reads 0.032, then 0.064, so a step comes on every second
    // frame.
    Timer += kTypingSpeed * GameMain::CacheDeltaTime();
    if (Timer > kStepTime) TypeOneStep();
  }
  if (Engine::GetInput().KeyWentDown(Key::Space)) Next();
}

void UI_Dialog::StartRow(const DialogueData& row) {
  _Name->SetText(LineText(row.NameID));
  // Each step shows the text before the count, so the blank lets the last character appear.
  DiscrptStr = LineText(row.ContentID) + " ";
  DiscrptStrLen = 0;
  StartDia = true;
}

void UI_Dialog::TypeOneStep() {
  Timer = 0;
  _TextContent->SetText(std::string_view(DiscrptStr).substr(0, DiscrptStrLen));
  DiscrptStrLen = Typewriter::Step(DiscrptStr, DiscrptStrLen);
  StartDia = DiscrptStrLen < DiscrptStr.size();
}

}  // namespace zv
