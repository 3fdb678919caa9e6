#pragma once

#include "platform/adverts/advert_service.h"

namespace zv {

// Stands in for an advertising network with the templates under "Adverts/". Nothing leaves the
// machine.
class PlaceholderAdverts : public AdvertService {
 public:
  void Initialize(std::function<void()> on_ready) override;
  void LoadRewarded(const std::string& unit_id, OnLoaded on_loaded) override;
  std::unique_ptr<BannerView> CreateBanner(const std::string& unit_id) override;
};

}  // namespace zv
