/*
 * Simulates an advertising network inside the scene. Requests go through a layer node that is made
 * on first use; it delays callbacks with a task and instantiates templates as its children. A
 * rewarded advert hands its two callbacks to the video that it opens, which runs one when the
 * countdown ends and the other on closing. A banner instead keeps a handle to its own node.
 */
#include "platform/adverts/placeholder_adverts.h"

#include "platform/base/once.h"
#include "platform/scene/scene.h"
#include "platform/scene/service.h"
#include "platform/templates/schema.h"
#include "platform/templates/template_library.h"
#include "platform/widgets/label.h"

namespace zv {
namespace {

constexpr float kLoadSeconds = 0.1f;

// Delivers the service's events, and holds its pictures in front of the whole game.
class AdvertLayer : public Service<AdvertLayer> {
 public:
  // The layer is added only when FindInst gives nothing, so the first request creates it and later
  // ones share it.
  static AdvertLayer& Get() {
    if (!FindInst()) Engine::GetScene().Root().AddChild("Adverts").Add<AdvertLayer>();
    return Inst();
  }

  void Later(std::function<void()> event) { StartTask(Deliver(std::move(event))); }
  Node& Open(const std::string& name) {
    return Engine::GetTemplates().Instantiate("Adverts/" + name, GetNode());
  }

 private:
  // The event is taken by value so that it lives in the coroutine's frame during the wait; a
  // reference would dangle once Later returns.
  static Task Deliver(std::function<void()> event) {
    co_await Seconds{kLoadSeconds};
    event();
  }
};

// Counts down and then pays. It can be closed at any time.
class PlaceholderVideo : public Component {
 public:
  Once<const std::string&, int> on_reward;
  Once<> on_closed;

 private:
  friend Reflect<PlaceholderVideo>;

  void Update() override {
    seconds -= Engine::DeltaTime();
    // Rounded up, so 2.4 seconds left reads 3 and 0.4 reads 1; the label is hidden before a 0
    // could show.
    countdown->SetText(std::to_string(static_cast<int>(std::ceil(seconds))));
    countdown->SetActive(seconds > 0);
    earned->SetActive(seconds <= 0);
    // Reached again on every update after zero, but Once empties itself, so the reward is paid a
    // single time.
    if (seconds <= 0) on_reward.Run("reward", 1);
  }

  void Close() {
    GetNode().Destroy();
    on_closed.Run();
  }

  float seconds = 3;
  Label* countdown = nullptr;
  Node* earned = nullptr;
};

class PlaceholderRewardedAd : public RewardedAd {
 public:
  bool CanShow() const override { return !shown_; }

  void Show(OnReward on_reward, std::function<void()> on_closed) override {
    // Tests and sets the flag in one step. A second call returns here and runs neither of its
    // callbacks.
    if (std::exchange(shown_, true)) return;
    auto* video = AdvertLayer::Get().Open("Rewarded").Get<PlaceholderVideo>();
    video->on_reward = std::move(on_reward);
    video->on_closed = std::move(on_closed);
  }

 private:
  bool shown_ = false;
};

class PlaceholderBanner : public BannerView {
 public:
  // The node hangs under the layer, not under this object, so it would stay in the scene if it
  // were not destroyed here.
  ~PlaceholderBanner() override {
    if (node_) node_->Destroy();
  }

  void Load() override {
    // Loading again keeps the node that is there. Show and Hide do nothing until a load has made
    // one.
    if (!node_) node_ = &AdvertLayer::Get().Open("Banner");
  }
  void Show() override {
    if (node_) node_->SetActive(true);
  }
  void Hide() override {
    if (node_) node_->SetActive(false);
  }

 private:
  Handle<Node> node_;
};

}  // namespace

ZV_COMPONENT(PlaceholderVideo) {
  ZV_LINKS(countdown, earned);
  ZV_PROPERTIES(seconds);
  ZV_HANDLERS(Close);
}

void PlaceholderAdverts::Initialize(std::function<void()> on_ready) {
  AdvertLayer::Get().Later(std::move(on_ready));
}

void PlaceholderAdverts::LoadRewarded(const std::string&, OnLoaded on_loaded) {
  AdvertLayer::Get().Later([on_loaded = std::move(on_loaded)] {
    on_loaded(std::make_shared<PlaceholderRewardedAd>(), "");
  });
}

std::unique_ptr<BannerView> PlaceholderAdverts::CreateBanner(const std::string&) {
  return std::make_unique<PlaceholderBanner>();
}

}  // namespace zv
