/*
 * Keeps one rewarded advert loaded ahead of use, and at most one banner. Update feeds a timer that
 * spaces the loads, OnLoaded stores the advert when it arrives, and ShowRewardAD plays it.
 * OnReward or OnClosed then drops it, which lets LoadRewardedAd fetch the next. Start copies the
 * advert ids from the settings, so it has to run before a load or a banner.
 */
#include "world/adverts/ad_manager.h"

#include "frame/game_main.h"
#include "platform/base/log.h"
#include "platform/templates/schema.h"
#include "world/records/player.h"

namespace zv {
namespace {

constexpr float kSecondsBetweenLoads = 1;

bool MayShowBanner() {
  const bool ad_free = GameMain::player().IsAdUnLocked();
  if (ad_free) Log::Info("[Banner Request] >>> Hide");
  return !ad_free;
}

}  // namespace

ZV_COMPONENT(ADManager) {}

void ADManager::Start() {
  _adUnitId = Settings::Get().rewarded_advert_id;
  _adbannerId = Settings::Get().banner_advert_id;
  Log::Info("Call AndroidInit");
  Engine::GetAdverts().Initialize([] { Log::Info("The advertising service is ready."); });
}

void ADManager::Update() {
  lock_timer += Engine::DeltaTime();
}

bool ADManager::CheckRewardIsReady() {
  LoadRewardedAd();
  return isAdLoaded();
}

void ADManager::LoadRewardedAd() {
  // The timer starts at 10, so the first load need not wait. After that a call at 0.4 seconds does
  // nothing and one at 1.2 may load.
  if (lock_timer < kSecondsBetweenLoads || isAdLoaded()) return;
  Log::Info("Loading the rewarded ad.");
  // Counted from the start of a load, so a slow one can overlap with the next.
  lock_timer = 0;
  Engine::GetAdverts().LoadRewarded(_adUnitId, Weak(&ADManager::OnLoaded));
}

void ADManager::OnLoaded(std::shared_ptr<RewardedAd> advert, const std::string& error) {
  // Nothing is stored on failure, so a later call can try again.
  if (!advert || !error.empty()) {
    Log::Error("Rewarded ad failed to load an ad with error : {}", error);
    return;
  }
  // A slow load may end after a later one, whose advert could be playing by now.
  if (!isAdLoaded()) rewardedAd = std::move(advert);
}

void ADManager::ShowRewardAD(OnAdRewardCallBack callback) {
  const bool can_show = rewardedAd && rewardedAd->CanShow();
  Log::Info("ShowRewardedAd >> {}", can_show);
  if (!can_show) return;
  // Stored only once the advert can show; otherwise the new callback is dropped and the stored one
  // stays.
  onAdRewardCallBack = std::move(callback);
  rewardedAd->Show(Weak(&ADManager::OnReward), Weak(&ADManager::OnClosed));
}

void ADManager::OnReward(const std::string& type, int amount) {
  Log::Info("Rewarded ad rewarded the user. Type: {0}, amount: {1}.", type, amount);
  // The advert still counts as loaded while the callback runs, so a load requested from inside it
  // does not start.
  onAdRewardCallBack.Run();
  rewardedAd.reset();
}

// An advert plays once, so one that was closed early must make way for the next too.
void ADManager::OnClosed() {
  if (rewardedAd && !rewardedAd->CanShow()) rewardedAd.reset();
}

void ADManager::StartShowBanner() {
  if (!MayShowBanner()) return;
  Log::Info("Creating banner view");
  if (bannerView) return;
  bannerView = Engine::GetAdverts().CreateBanner(_adbannerId);
  Log::Info("Loading banner ad.");
  bannerView->Load();
}

void ADManager::ActiveTheBanner(bool shown) {
  if (!MayShowBanner() || !bannerView) return;
  if (shown) {
    bannerView->Show();
  } else {
    bannerView->Hide();
  }
}

// Does not ask whether the player is ad-free, so a banner can still be removed after that changes.
void ADManager::DestroyBanner() {
  if (!bannerView) return;
  Log::Info("Destroying banner view.");
  bannerView.reset();
}

}  // namespace zv
