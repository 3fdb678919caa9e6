/*
 * Keeps the player's creatures as shared records in one list, held by an engine-local instance
 * behind static methods. AddNubi refreshes a known record or appends a new one, and the other
 * methods search, filter or erase by field. The same list feeds a single upload of the locally
 * saved positions.
 */
#include "world/records/nubi_manager.h"

#include "frame/game_main.h"
#include "net/requests.h"
#include "platform/base/log.h"
#include "platform/wire/wire_object.h"
#include "world/records/record_list.h"

namespace zv {

std::shared_ptr<NubiUnit> NubiManager::AddNubi(const WireObject& data) {
  // This lookup is what keeps ids unique in the list.
  if (auto known = GetNubi(data.GetInt("udid"))) {
    known->SetData(data);
    return known;
  }
  return Engine::Local<NubiManager>().nubis_.emplace_back(std::make_shared<NubiUnit>(data));
}

// Answers list the creatures in the order in which they are kept, so the search begins after the
// one found last. Ids are unique, so where it begins changes nothing but the time.
std::shared_ptr<NubiUnit> NubiManager::GetNubi(int udid) {
  NubiManager& self = Engine::Local<NubiManager>();
  const NubiList& all = self.nubis_;
  // The remembered index can lie past the end, after a deletion or a hit on the last entry; the
  // search then starts at 0.
  std::size_t at = self.next_look_ < all.size() ? self.next_look_ : 0;
  // Counts entries looked at, not positions, so the search wraps once: from index 3 of 5 it visits
  // 3, 4, 0, 1, 2.
  for (std::size_t looked = 0; looked < all.size(); ++looked) {
    if (all[at]->udid == udid) {
      self.next_look_ = at + 1;
      return all[at];
    }
    if (++at == all.size()) at = 0;
  }
  return nullptr;
}

const NubiList& NubiManager::GetAllNubis() {
  return Engine::Local<NubiManager>().nubis_;
}

int NubiManager::NubiAmount() {
  return static_cast<int>(GetAllNubis().size());
}

void NubiManager::DeleteNubi(const NubiUnit& unit) {
  if (!EraseRecord(Engine::Local<NubiManager>().nubis_, &NubiUnit::udid, unit.udid)) {
    Log::Warning("DeleteNubi: {} ({}) is not registered", unit.udid, unit.GetName());
  }
}

NubiList NubiManager::GetZoveVuvaByBox(int home_id) {
  return SelectRecords(GetAllNubis(), &NubiUnit::pocket_index, home_id);
}

void NubiManager::UploadAllNubisPosition() {
  NubiManager& self = Engine::Local<NubiManager>();
  // An empty list returns before the flag is set, so a later call can still upload.
  if (self.UpdatePosFlag || self.nubis_.empty()) return;
  self.UpdatePosFlag = true;

  // The three lists run in parallel: one index stands for one creature.
  std::vector<int> ids;
  std::vector<int> xs;
  std::vector<int> ys;
  for (const auto& creature : self.nubis_) {
    const NubiSavePoint& point = GameMain::Inst().GetNubiSavePoint(creature->udid);
    ids.push_back(creature->udid);
    xs.push_back(point.x);
    ys.push_back(point.y);
  }
  NetworkManager::mainRequestHandler().SendUpdateAllNubiPositions(ids, xs, ys,
                                                                  NetworkManager::EmptyCallBack);
}

}  // namespace zv
