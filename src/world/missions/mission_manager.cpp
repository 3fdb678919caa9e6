/*
 * Starts missions by id or by table row and records their completion in flags of the local save.
 * Both ways of starting end in ExcuteMission(row), which caches the row, skips a finished mission,
 * and then either shows one dialogue or looks up the first step of a script by name. Steps and
 * their callbacks read cacheMission, so the row must be cached before a step runs.
 */
#include "world/missions/mission_manager.h"

#include "data/data_table_manager.h"
#include "frame/game_main.h"
#include "frame/overlay/ui_dialog.h"
#include "platform/base/log.h"
#include "platform/templates/schema.h"
#include "screens/social/ui_mission1000.h"

namespace zv {
namespace {

constexpr int kDialogueOnly = 1;
constexpr int kCeremonyLevel = 99;

}  // namespace

ZV_COMPONENT(MissionManager) {}

bool MissionManager::IsDone(int id) {
  return GameMain::Inst().GetLocalMissionFlag(id).IsCompelete();
}

void MissionManager::CheckLocalMissions() {
  // Until its flag is set, the ceremony takes precedence from home level 99 on, and the loop below
  // is not reached.
  if (GameMain::saveData().home_lv >= kCeremonyLevel && !IsDone(MissionId::kTopLevel)) {
    return UI_Mission1000::Inst().Show();
  }
  for (const int id : auto_check_missions) {
    // Runs at most one mission for each call: the gift box has its turn only once the first
    // creature's flag is set.
    if (!IsDone(id)) return ExcuteMission(id);
  }
}

void MissionManager::CheckLocalMissions(int id) {
  if (!IsDone(id)) ExcuteMission(id);
}

void MissionManager::ExcuteMission(int id) {
  ExcuteMission(DataTableManager::GetMissionData(id));
}

void MissionManager::ExcuteMission(const MissionData& row) {
  // Only the address is kept, so the row must outlive the callbacks that read it later.
  cacheMission = &row;
  if (IsDone(row.ID)) return Log::Info("Local Mission is compelete id:{}", row.ID);
  Log::Info("ExcuteMission >> {}", row.ID);
  if (row.Cmd1 == kDialogueOnly) return ExcuteEvent_Dialog();

  // The id is padded to five digits: 1 gives ExcuteEvent_00001_1.
  const std::string name = fmt::format("ExcuteEvent_{:05}_1", row.ID);
  const Step step = FindStep(name);
  if (!step) return Log::Error("No mission step is named {}", name);
  (this->*step)();
}

MissionManager::Step MissionManager::FindStep(std::string_view name) {
  // A new script needs its first step listed here. Later steps are handed on by the step before
  // and need no entry.
  static constexpr std::pair<std::string_view, Step> kFirstSteps[] = {
      {"ExcuteEvent_00001_1", &MissionManager::ExcuteEvent_00001_1},
      {"ExcuteEvent_00010_1", &MissionManager::ExcuteEvent_00010_1},
      {"ExcuteEvent_00011_1", &MissionManager::ExcuteEvent_00011_1},
      {"ExcuteEvent_00012_1", &MissionManager::ExcuteEvent_00012_1},
      {"ExcuteEvent_00014_1", &MissionManager::ExcuteEvent_00014_1},
  };
  for (const auto& [step_name, step] : kFirstSteps) {
    if (step_name == name) return step;
  }
  return nullptr;
}

void MissionManager::ExcuteEvent_Dialog() {
  UI_Dialog::Inst().ShowDialogue(cacheMission->Dialog1);
  // Marked as soon as the dialogue is requested; no callback waits for its end.
  SetCompelete();
}

void MissionManager::SetCompelete() {
  MarkDone(cacheMission->ID);
}

void MissionManager::MarkDone(int id) {
  GameMain::Inst().GetLocalMissionFlag(id).SetCompelete();
  Log::Info("Mission Compelete :{}", id);
  GameMain::Inst().Save();
}

}  // namespace zv
