/*
 * Drives the rewarded advert and the banner through ADManager on a launched client without
 * servers. Time moves only through Wait, so loading, watching and the pause between loads are all
 * checked by waiting. The reward callback counts in rewards_, which shows whether a view paid.
 */
#include "frame/game_main.h"
#include "support/client_test.h"
#include "world/adverts/ad_manager.h"
#include "world/records/player.h"

namespace zv {
namespace {

constexpr char kBanner[] = "Adverts/Banner";

class Adverts : public ClientTest {
 protected:
  void SetUp() override {
    Launch();
    TakeHint();  // That the servers are not there.
  }

  static ADManager& Ads() { return ADManager::Inst(); }
  void Show() {
    Ads().ShowRewardAD([this] { ++rewards_; });
  }
  // Expects that no advert is ready on entry. The check itself starts the load: after an early
  // close nothing else is called before the next advert is ready.
  void LoadAndShow() {
    EXPECT_FALSE(Ads().CheckRewardIsReady());
    Wait(1);
    EXPECT_TRUE(Ads().CheckRewardIsReady());
    Show();
  }

  int rewards_ = 0;
};

TEST_F(Adverts, OneWatchedToTheEndPaysOnceAndOneClosedEarlyMakesWayForTheNext) {
  Show();
  EXPECT_FALSE(IsShown("countdown"));

  LoadAndShow();
  Wait(1);
  Shot("advert");
  Tap("Adverts/Close");
  Wait(4);
  EXPECT_EQ(rewards_, 0);

  LoadAndShow();
  Wait(4);
  Shot("advert_earned");
  Tap("earned");
  EXPECT_EQ(rewards_, 1);
  EXPECT_FALSE(Ads().IsAdReady());
}

TEST_F(Adverts, LoadsStartAtMostOnceASecondAndNotWhileOneWaits) {
  Ads().LoadRewardedAd();
  // Drops the log of the first load, so that Logged sees only what the two later calls add. The
  // second comes too soon, the third finds an advert waiting.
  Client().TakeEvents();
  Ads().LoadRewardedAd();
  Wait(2);
  Ads().LoadRewardedAd();
  EXPECT_FALSE(Logged("Loading the rewarded ad."));
}

TEST_F(Adverts, ThereIsOneBannerAndNoneForAnAdFreePlayer) {
  const auto open_screen = [this] {
    Ads().StartShowBanner();
    Ads().ActiveTheBanner(true);
    return Count(kBanner);
  };
  GameMain::player().ad_flag = 1;
  EXPECT_EQ(open_screen(), 0);

  GameMain::player().ad_flag = 0;
  EXPECT_EQ(open_screen(), 1);
  Shot("banner");
  Ads().ActiveTheBanner(false);
  EXPECT_FALSE(IsShown(kBanner));
  // Opening a screen again must show the hidden banner again and not add a second one.
  EXPECT_EQ(open_screen(), 1);
}

}  // namespace
}  // namespace zv
