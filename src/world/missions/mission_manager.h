#pragma once

#include <array>
#include <string>

#include "platform/scene/service.h"
#include "world/missions/mission_ids.h"

namespace zv {

struct MissionData;
class WireObject;

// Runs the tutorial: dialogues, the first name, and the tours that a spotlight leads. Only the
// local save knows which missions are done.
class MissionManager : public Service<MissionManager> {
 public:
  static bool IsDone(int id);
  static void MarkDone(int id);

  // For each showing of the home.
  void CheckLocalMissions();
  // Runs the mission unless it is done.
  void CheckLocalMissions(int id);
  void ExcuteMission(int id);
  void ExcuteMission(const MissionData& row);

 private:
  using Step = void (MissionManager::*)();

  static constexpr std::array auto_check_missions{MissionId::kFirstCreature, MissionId::kGiftBox};

  // None for a name that begins no script.
  static Step FindStep(std::string_view name);
  void SetCompelete();
  void ExcuteEvent_Dialog();

  // The first name.
  void ExcuteEvent_00001_1();
  void ExcuteEvent_00001_2();
  void ExcuteEvent_00001_3(const std::string& text);
  void ExcuteEvent_00001_4(const WireObject& answer);
  void ExcuteEvent_00001_5();

  // To the first creature.
  void ExcuteEvent_00010_1();
  void ExcuteEvent_00010_2() { PointAtMenuButton(&MissionManager::ExcuteEvent_00010_3); }
  void ExcuteEvent_00010_3() { PointAtStoreEntry(&MissionManager::ExcuteEvent_00010_4); }
  void ExcuteEvent_00010_4() { EnterStore(&MissionManager::ExcuteEvent_00010_5); }
  void ExcuteEvent_00010_5();
  void ExcuteEvent_00010_6();

  void ExcuteEvent_00011_1() { ExcuteEvent_Dialog(); }
  void ExcuteEvent_00012_1() { ExcuteEvent_Dialog(); }

  // To the shop.
  void ExcuteEvent_00014_1() { BeginTour(&MissionManager::ExcuteEvent_00014_2); }
  void ExcuteEvent_00014_2() { PointAtMenuButton(&MissionManager::ExcuteEvent_00014_3); }
  void ExcuteEvent_00014_3() { PointAtStoreEntry(&MissionManager::ExcuteEvent_00014_4); }
  void ExcuteEvent_00014_4() { EnterStore(&MissionManager::ExcuteEvent_00014_5); }
  void ExcuteEvent_00014_5();
  void ExcuteEvent_00014_6();

  // What the tours share. Each hands over to `next`.
  void BeginTour(Step next);
  void PointAtMenuButton(Step next);
  void PointAtStoreEntry(Step next);
  void EnterStore(Step next);
  // A target that is missing or hidden ends the tour.
  void PointAt(Node* target, Step next);

  const MissionData* cacheMission = nullptr;  // The mission started last.
};

}  // namespace zv
