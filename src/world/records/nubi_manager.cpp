#include "world/records/nubi_manager.h"

#include "frame/game_main.h"
#include "net/requests.h"
#include "platform/base/log.h"
#include "platform/wire/wire_object.h"
#include "world/records/record_list.h"

namespace zv {

std::shared_ptr<NubiUnit> NubiManager::AddNubi(const WireObject& data) {
  if (auto known = GetNubi(data.GetInt("udid"))) {
    known->SetData(data);
    return known;
  }
  return Engine::Local<NubiManager>().nubis_.emplace_back(std::make_shared<NubiUnit>(data));
}

std::shared_ptr<NubiUnit> NubiManager::GetNubi(int udid) {
  return FindRecord(GetAllNubis(), &NubiUnit::udid, udid);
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
  if (self.UpdatePosFlag || self.nubis_.empty()) return;
  self.UpdatePosFlag = true;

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
