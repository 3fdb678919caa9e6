#pragma once

#include <memory>
#include <string>

#include "platform/adverts/advert_service.h"
#include "platform/base/once.h"
#include "platform/scene/service.h"

namespace zv {

// The game's only contact with the advertising service: one rewarded advert and one banner.
class ADManager : public Service<ADManager> {
 public:
  using OnAdRewardCallBack = Once<>;

  // Also asks for a load, which completes later.
  bool CheckRewardIsReady();
  bool IsAdReady() const { return isAdLoaded(); }
  // At most one load starts in a second, and none while an advert waits to be shown.
  void LoadRewardedAd();
  // The callback runs only if an advert is ready and the player watches it to the end.
  void ShowRewardAD(OnAdRewardCallBack callback);

  // An ad-free player never gets a banner.
  void StartShowBanner();
  void ActiveTheBanner(bool shown);
  void DestroyBanner();

 private:
  void Start() override;
  void Update() override;

  bool isAdLoaded() const { return rewardedAd != nullptr; }
  void OnLoaded(std::shared_ptr<RewardedAd> advert, const std::string& error);
  void OnReward(const std::string& type, int amount);
  void OnClosed();

  OnAdRewardCallBack onAdRewardCallBack;
  std::shared_ptr<RewardedAd> rewardedAd;
  std::unique_ptr<BannerView> bannerView;
  float lock_timer = 10;  // Seconds since the last load began.
  std::string _adUnitId;
  std::string _adbannerId;
};

}  // namespace zv
