/*
 * Converts the player's lists between the vectors of the local save and the live form, which is
 * maps by key and id lists. ReadLists replaces the live lists with the stored ones, and WriteLists
 * does the reverse. In between, the getters hand out references into the maps, so changes made
 * through them are picked up by the next WriteLists.
 */
#include "frame/saved_lists.h"

#include "platform/base/log.h"

namespace zv {
namespace {

// Pairs each live list with its stored field. ReadLists and WriteLists both walk this table, so a
// new id list needs just one row here to be loaded and saved.
constexpr std::pair<IdList SavedLists::*, std::vector<int> PlayerSaveData::*> kIdLists[] = {
    {&SavedLists::_quicks, &PlayerSaveData::quicks},
    {&SavedLists::_achiveBoardcasts, &PlayerSaveData::achiveBoardcasts},
    {&SavedLists::_homeViewList, &PlayerSaveData::home_view_list},
    {&SavedLists::_friend_favs, &PlayerSaveData::friend_favs},
    {&SavedLists::_friend_cancels, &PlayerSaveData::friend_cancels},
    {&SavedLists::_nubiLockList, &PlayerSaveData::nubi_lock_list},
    {&SavedLists::_nubiRunList, &PlayerSaveData::nubi_run_list},
    {&SavedLists::_nubiRecordLocal, &PlayerSaveData::nubi_record},
};

// Of the records that share a key the first counts.
template <class Key, class Record>
std::map<Key, Record> KeyedBy(Key Record::*key, const std::vector<Record>& records) {
  std::map<Key, Record> map;
  for (const Record& record : records) map.emplace(record.*key, record);
  return map;
}

// The records come out in ascending key order, whatever order they were stored in.
template <class Key, class Record>
std::vector<Record> ValuesOf(const std::map<Key, Record>& map) {
  std::vector<Record> records;
  records.reserve(map.size());
  for (const auto& [key, record] : map) records.push_back(record);
  return records;
}

// Asking for an unknown id adds a record with that id and defaults elsewhere, and WriteLists will
// store it. An existing record is left as it is. The reference survives later insertions into the
// map, but not ReadLists, which replaces the contents.
template <class Record>
Record& FindOrMake(std::map<int, Record>& map, int id) {
  return map.try_emplace(id, Record{id}).first->second;
}

}  // namespace

MissionFlag& SavedLists::GetLocalMissionFlag(int id) {
  return FindOrMake(_localMissionFlag, id);
}

NubiSavePoint& SavedLists::GetNubiSavePoint(int udid) {
  return FindOrMake(_nubiSavePoints, udid);
}

SubHomeSortStruct& SavedLists::GetSubHomeSortData(int id) {
  return FindOrMake(_subHomeSortStruct, id);
}

void SavedLists::ReadLists(const PlayerSaveData& save) {
  for (const MissionFlag& mission : save.localMissionFlag) {
    Log::Info("LocalMissionFlag id:{}  flag={}", mission.id, mission.flag);
  }
  FileDatas = KeyedBy(&UpdateFileInfo::FileName, save._datas);
  _localMissionFlag = KeyedBy(&MissionFlag::id, save.localMissionFlag);
  _subHomeSortStruct = KeyedBy(&SubHomeSortStruct::id, save.subHomeSortStructs);
  _nubiSavePoints = KeyedBy(&NubiSavePoint::udid, save.nubiSavePoints);
  // Each list is emptied before it is filled, so nothing of an earlier read remains.
  for (const auto& [live, stored] : kIdLists) {
    (this->*live).clear();
    for (const int id : save.*stored) (this->*live).AddOnce(id);
  }
}

// Overwrites the list fields as a whole and leaves the other fields of the save untouched.
void SavedLists::WriteLists(PlayerSaveData& save) const {
  save._datas = ValuesOf(FileDatas);
  save.localMissionFlag = ValuesOf(_localMissionFlag);
  save.subHomeSortStructs = ValuesOf(_subHomeSortStruct);
  save.nubiSavePoints = ValuesOf(_nubiSavePoints);
  for (const auto& [live, stored] : kIdLists) save.*stored = this->*live;
}

}  // namespace zv
