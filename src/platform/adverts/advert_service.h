#pragma once

#include <functional>
#include <memory>
#include <string>

namespace zv {

// A loaded video advert. Dropping it releases it.
class RewardedAd {
 public:
  using OnReward = std::function<void(const std::string& type, int amount)>;

  virtual ~RewardedAd() = default;
  // False once it has been shown.
  virtual bool CanShow() const = 0;
  // `on_reward` runs if the player watches to the end; `on_closed` runs afterwards in any case.
  virtual void Show(OnReward on_reward, std::function<void()> on_closed) = 0;
};

// A strip at the top of the screen, which appears when it has loaded. Dropping it releases it.
class BannerView {
 public:
  virtual ~BannerView() = default;
  virtual void Load() = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

// Every callback runs on the main thread, in a later frame than the call that asked for it.
class AdvertService {
 public:
  // The advert, or none and the reason.
  using OnLoaded =
      std::function<void(std::shared_ptr<RewardedAd> advert, const std::string& error)>;

  virtual ~AdvertService() = default;
  virtual void Initialize(std::function<void()> on_ready) = 0;
  virtual void LoadRewarded(const std::string& unit_id, OnLoaded on_loaded) = 0;
  virtual std::unique_ptr<BannerView> CreateBanner(const std::string& unit_id) = 0;
};

}  // namespace zv
