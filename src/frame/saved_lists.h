#pragma once

#include <map>

#include "frame/id_list.h"
#include "frame/player_save_data.h"

namespace zv {

// The live form of the local save's lists. GameMain fills them at the start and stores them with
// every save.
class SavedLists {
 public:
  // These three make a missing record.
  MissionFlag& GetLocalMissionFlag(int id);
  NubiSavePoint& GetNubiSavePoint(int udid);
  SubHomeSortStruct& GetSubHomeSortData(int id);

  int SubHomeSortValue(int id) { return GetSubHomeSortData(id).value; }
  void UpdateDataInfo(const UpdateFileInfo& entry) { FileDatas[entry.FileName] = entry; }
  bool IsNubiLocked(int udid) const { return _nubiLockList.Contains(udid); }
  void AddLocalNubiRecord(int species_id) { _nubiRecordLocal.AddOnce(species_id); }
  void AddFriendCancelList(int id) { _friend_cancels.AddOnce(id); }
  bool IsInFriendCancelList(int id) const { return _friend_cancels.Contains(id); }

  std::map<std::string, UpdateFileInfo> FileDatas;
  std::map<int, MissionFlag> _localMissionFlag;
  std::map<int, SubHomeSortStruct> _subHomeSortStruct;
  std::map<int, NubiSavePoint> _nubiSavePoints;
  IdList _quicks;            // Items of the quick-item bar.
  IdList _achiveBoardcasts;  // Achievements that have been announced.
  IdList _homeViewList;
  IdList _friend_favs;
  IdList _friend_cancels;
  IdList _nubiLockList;
  IdList _nubiRunList;      // Creatures that get a new place whenever the home is built.
  IdList _nubiRecordLocal;  // Species seen on this device.

 protected:
  void ReadLists(const PlayerSaveData& save);
  void WriteLists(PlayerSaveData& save) const;
};

}  // namespace zv
