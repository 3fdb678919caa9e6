#pragma once

#include "frame/ui_singleton.h"
#include "platform/base/once.h"

namespace zv {

struct DialogueData;
class Label;
class Tween;

// Plays one group of dialogue rows, line by line, as if typed.
class UI_Dialog : public UISingleton<UI_Dialog> {
 public:
  using OnDiaFinished = Once<>;

  static bool IsOpen() { return FindInst() && FindInst()->IsActive(); }

  void ShowDialogue(int group_id, OnDiaFinished on_finished = {});
  // Completes the line being typed, else starts the next, else finishes.
  void Next();
  void FinishMsg();

 private:
  friend Reflect<UI_Dialog>;

  void Update() override;
  void StartRow(const DialogueData& row);
  void TypeOneStep();

  Label* _Name = nullptr;
  Label* _TextContent = nullptr;
  Tween* _ta = nullptr;

  std::vector<const DialogueData*> _dialogGroup;
  std::size_t curIndex = 0;
  bool StartDia = false;  // A line is being typed.
  float Timer = 0;
  std::string DiscrptStr;
  std::size_t DiscrptStrLen = 0;  // In bytes, always at the start of a character.
  OnDiaFinished onDiaFinished;
};

}  // namespace zv
