#include <algorithm>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <optional>
#include <random>
#include <set>

#include <fmt/format.h>

#include "frame/game_main.h"
#include "platform/engine.h"
#include "platform/input/input.h"
#include "screens/home/main/ui_main.h"
#include "support/game_test.h"

// Random play: taps, holds, drags, wheel turns, typing and the back key, seeded, while the server
// holds answers back, refuses requests, drops the connection, goes away and pushes. Every so often
// the player must find the way back home by tapping what is on the screen.
//
//   ZV_PLAY_ACTIONS=20000 ZV_PLAY_SEED=7 zovevuva-tests --gtest_filter='*RandomPlay*/0'
//
// ZV_PLAY_ACTIONS is the length of each run, ZV_PLAY_SEED replaces the runs' seeds with one, and
// ZV_PLAY_TRACE prints each action.
namespace zv {
namespace {

constexpr int kDefaultActions = 1000;
constexpr int kActionsBetweenWaysHome = 150;
constexpr int kStepsHome = 80;
constexpr double kPatienceSeconds = 60;
constexpr Rect kDesignSpace{{-540, -960}, {540, 960}};

// What a player taps to leave what is in front.
const std::set<std::string, std::less<>> kWaysOut = {"Close",
                                                     "ClickClose",
                                                     "CloseNubiEvent",
                                                     "CloseFromCloseBt",
                                                     "CloseFromBack",
                                                     "ClickBack",
                                                     "BackToMain",
                                                     "ClickSkip",
                                                     "ClickNo",
                                                     "onfirmWindowNo",
                                                     "CloseCommonHint",
                                                     "DisableSelf",
                                                     "CloseActionPanel",
                                                     "CloseBoxSelect",
                                                     "CloseDetail",
                                                     "CloseFilter",
                                                     "CloseHint",
                                                     "CloseSortPanel",
                                                     "CloseTitleHint",
                                                     "Next",
                                                     "ClickMask",
                                                     "ClickTipWindowBtn2",
                                                     "CloseGame"};

const std::string kTexts[] = {"",
                              "Mochi",
                              "ねこ🐱",
                              "一二三四五六七八九十一二三四五六七八九十一二三四",
                              std::string(200, 'w'),
                              "a|b;c",
                              "\n\n\n\n\n\n\n\n\n\n\n\n",
                              "123456789",
                              "🧋🧋🧋",
                              "Hello there"};

// Where a tap reaches the node, and not something in front of it: its middle, or else a point
// near an edge, as a finger taps beside a panel to close what lies behind it.
std::optional<Vec2> WhereToReach(const NodeView& view) {
  for (const Vec2 fraction : {Vec2{0.5f, 0.5f},
                              {0.1f, 0.1f},
                              {0.9f, 0.9f},
                              {0.1f, 0.9f},
                              {0.9f, 0.1f},
                              {0.5f, 0.1f},
                              {0.5f, 0.9f}}) {
    const Vec2 point = view.area.min + view.area.Size() * fraction;
    if (!kDesignSpace.Contains(point)) continue;
    for (Node* hit = Engine::GetInput().Router().NodeAt(point); hit; hit = hit->Parent()) {
      if (hit == view.node) return point;
    }
  }
  return std::nullopt;
}

int EnvInt(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value && *value ? std::atoi(value) : fallback;
}

// The title and every screen made from a template of its own.
std::vector<std::string> ScreenNames() {
  std::vector<std::string> names = {"UI_Login"};
  for (const auto& file : std::filesystem::directory_iterator(
           std::filesystem::path(ZV_CONTENT_DIR) / "templates/UI_Screens")) {
    names.push_back(file.path().stem().string());
  }
  std::ranges::sort(names);
  return names;
}

enum class Who { kWellStocked, kNearTheTopLevel, kNewcomer };

struct Run {
  std::uint64_t seed;
  Who player;
};

void PrintTo(const Run& run, std::ostream* out) {
  constexpr const char* kWho[] = {"a well-stocked player", "a player near the top level",
                                  "a newcomer"};
  *out << "seed " << run.seed << ", " << kWho[static_cast<int>(run.player)];
}

class RandomPlay : public GameTest, public testing::WithParamInterface<Run> {
 protected:
  RandomPlay() : seed_(EnvInt("ZV_PLAY_SEED", static_cast<int>(GetParam().seed))), random_(seed_) {
    options_.seed = seed_;
  }

  void ArrangeANewcomer() {
    server_.AnnounceWelcome();
    SignUp("Pudding");
    player_ = GameMain::saveData().Uid;
    friend_ = server_.CreateAccount("Kiki");
    server_.MakeFriends(player_, friend_.uid);
  }

  // A player with something of everything, so that every screen has work to do.
  void ArrangeAWellStockedPlayer() {
    constexpr std::pair<int, int> kBag[] = {
        {2601, 90000}, {2602, 3000}, {2603, 90000}, {101, 30}, {111, 30}, {201, 5}, {211, 5},
        {221, 5},      {701, 3},     {801, 2},      {803, 40}, {804, 2},  {301, 2}};
    for (const auto& [item, amount] : kBag) server_.GiveItem(uid(), item, amount);
    for (const int species : {1001, 1004, 1007, 1011, 1015, 1018, 1021, 1024}) {
      const int udid = server_.GiveCreature(uid(), species);
      server_.EditCreature(uid(), udid, [&](server::Creature& nubi) {
        nubi.feed = Pick(0, 10);
        nubi.cur_clean = Pick(0, 1000);
      });
    }
    for (const int decoration : {501, 511, 521, 522, 523, 524, 525, 526, 527, 549, 562, 575}) {
      server_.GiveDecoration(uid(), decoration);
    }
    server_.GiveDecoration(uid(), 552, 0);
    const int room = server_.GiveSubHome(uid(), "Attic");
    server_.GiveCreature(uid(), 1002, room);
    server_.GiveDecoration(uid(), 561, room);
    server_.GiveMail(uid(), 2603, 100);
    server_.GiveMail(uid(), 1009, 0);
    friend_ = server_.CreateAccount("Kiki");
    server_.GiveCreature(friend_.uid, 1012);
    server_.MakeFriends(uid(), friend_.uid);
    const bool near_the_top = GetParam().player == Who::kNearTheTopLevel;
    server_.Edit(uid(), [&](server::Account& account) {
      account.player.lv = near_the_top ? 98 : 1;
      account.player.exp = near_the_top ? 1'000'000 : 3;  // The next deed reaches the top.
    });
    server_.AnnounceWelcome();
    player_ = uid();
    LogIn();
  }

  int Pick(int low, int high) { return std::uniform_int_distribution(low, high)(random_); }
  bool Chance(double p) { return std::bernoulli_distribution(p)(random_); }
  Vec2 AnyPoint() {
    return {static_cast<float>(Pick(-530, 530)), static_cast<float>(Pick(-950, 950))};
  }

  // Mostly what the screen shows where a tap would do something, as a player would tap.
  Vec2 SomethingToTouch() {
    const std::vector<NodeView> scene = ViewScene();
    std::set<const Node*> handling;
    for (const NodeView& view : scene) {
      if (!view.handlers.empty()) handling.insert(view.node);
    }
    // What has been tapped least is likeliest, so that play spreads over every screen.
    std::vector<std::pair<Vec2, std::string>> targets;
    std::map<std::string, int> alike;
    for (const NodeView& view : scene) {
      const Vec2 centre = view.area.Centre();
      if (!kDesignSpace.Contains(centre)) continue;
      for (Node* hit = Engine::GetInput().Router().NodeAt(centre); hit; hit = hit->Parent()) {
        if (handling.contains(hit)) {
          targets.emplace_back(centre, view.node->Path());
          ++alike[targets.back().second];
          break;
        }
      }
    }
    if (targets.empty() || Chance(0.15)) return AnyPoint();
    // Many droppings count as much as one button.
    std::vector<double> weights;
    weights.reserve(targets.size());
    for (const auto& [centre, path] : targets) {
      weights.push_back(1.0 / ((1 + touched_[path]) * alike[path]));
    }
    const auto& [centre, path] =
        targets[std::discrete_distribution(weights.begin(), weights.end())(random_)];
    ++touched_[path];
    return centre + Vec2{static_cast<float>(Pick(-15, 15)), static_cast<float>(Pick(-15, 15))};
  }

  void Note(std::string what) {
    recent_.push_back(std::to_string(actions_) + ": " + std::move(what));
    if (recent_.size() > 25) recent_.pop_front();
  }

  void Act() {
    Driver& client = Client();
    const int roll = Pick(0, 99);
    if (roll < 50) {
      const Vec2 at = SomethingToTouch();
      Note(fmt::format("tap {},{}", at.x, at.y));
      client.Tap(at);
    } else if (roll < 58) {
      const Vec2 at = SomethingToTouch();
      const double seconds = Pick(2, 30) / 10.0;
      Note(fmt::format("hold {},{} {}s", at.x, at.y, seconds));
      client.Down(at);
      client.Wait(seconds);
      client.Up();
    } else if (roll < 70) {
      const Vec2 from = SomethingToTouch();
      const Vec2 to = Chance(0.5) ? AnyPoint() : SomethingToTouch();
      const double hold = Chance(0.5) ? Pick(4, 9) / 10.0 : 0;
      Note(fmt::format("drag {},{} to {},{} after {}s", from.x, from.y, to.x, to.y, hold));
      client.Down(from);
      client.Wait(hold);
      client.Glide(to, Pick(2, 20));
      client.Up();
    } else if (roll < 74) {
      const Vec2 at = AnyPoint();
      Note("wheel");
      client.Wheel(at, static_cast<float>(Pick(-5, 5)));
    } else if (roll < 80) {
      const std::string& text = kTexts[Pick(0, std::size(kTexts) - 1)];
      Note("type " + text);
      if (Chance(0.3)) client.Post(TextComposed{"かな"});
      client.Type(text);
    } else if (roll < 82) {
      Note("back");
      client.Press(Key::Back);
    } else if (roll < 85) {
      Note("enter");
      client.Press(Chance(0.5) ? Key::Enter : Key::Space);
    } else if (roll < 87) {
      Note("focus");
      client.Post(FocusChange{false});
      client.Wait(Pick(0, 20) / 10.0);
      client.Post(FocusChange{true});
    } else if (roll < 92) {
      Disturb();
    } else {
      const double seconds = Chance(0.9) ? Pick(1, 10) / 10.0 : Pick(2, 12);
      Note(fmt::format("wait {}s", seconds));
      client.Wait(seconds);
    }
    client.Wait(Pick(1, 12) / 60.0);
    if (actions_ % 40 == 0) client.Draw();
  }

  void Disturb() {
    switch (Pick(0, 9)) {
      case 0:
      case 1:
      case 2:
        Note("hold answers");
        server_.HoldAnswers();
        holding_for_ = Pick(1, 25);
        break;
      case 3:
        Note("refuse a login");
        server_.RefuseNextLogin(Pick(1, 30));
        break;
      case 4:
        Note("refuse");
        server_.RefuseNext(Chance(0.5) ? 1131 : Pick(1, 30));
        break;
      case 5:
        Note("drop");
        server_.DropConnections();
        break;
      case 6:
        Note("stop");
        if (!stopped_for_) server_.Stop();
        stopped_for_ = Pick(1, 40);
        break;
      case 7:
        Note("chat line");
        server_.Push(player_, server::ChatLinePush(friend_.uid, "Kiki", kTexts[Pick(0, 9)]));
        break;
      case 8:
        Note("system message");
        server_.Push(player_, server::SystemMessagePush("The river is rising"));
        break;
      default:
        Note("kick progress");
        server_.Push(player_, server::KickProgressPush(Pick(0, 5), 5));
        break;
    }
  }

  // Held answers come late, and a server that went away comes back.
  void LetTimePass() {
    if (holding_for_ && --holding_for_ == 0) {
      Note("release answers");
      server_.ReleaseAnswers();
    }
    if (stopped_for_ && --stopped_for_ == 0) {
      Note("start");
      server_.Start();
    }
  }

  // Now and then the next start meets maintenance or a newer build.
  void StartAgain() {
    Note("the game ended; start again");
    ++restarts_;
    const int roll = Pick(0, 9);
    server_.EditSite([&](server::Site& site) {
      site.gate = roll == 0 ? "Back soon" : server::Site::kGateOpen;
      site.newest_build = roll == 1 ? 2 : 1;
      site.update_skippable = true;
    });
    Launch();
  }

  // The screens and windows that are up, by name, from one look at the scene.
  std::set<std::string> ShownScreens() const {
    std::set<std::string> shown;
    for (const NodeView& view : ViewScene()) {
      const std::string& name = view.node->Name();
      if (name == "Shade" || std::ranges::binary_search(screens_, name)) shown.insert(name);
    }
    return shown;
  }

  void SeeScreens() {
    for (const std::string& name : ShownScreens()) {
      if (name != "Shade") seen_.insert(name);
    }
  }

  bool AtHome() {
    if (IsWaiting() || !IsShown("UI_Main") || !UI_Main::IsFocus()) return false;
    return ShownScreens() == std::set<std::string>{"UI_Main"};
  }

  std::string WhatIsShown() {
    std::string shown;
    for (const std::string& name : ShownScreens()) shown += name + " ";
    if (IsWaiting()) shown += "(waiting) ";
    if (IsShown("UI_Main") && !UI_Main::IsFocus()) shown += "(home without focus) ";
    return shown;
  }

  std::string Recent() {
    std::string lines;
    for (const std::string& line : recent_) lines += "\n  " + line;
    return lines;
  }

  // With the server answering again, taps on what is shown lead home, or the game ends and is
  // started again.
  void FindTheWayHome() {
    if (std::exchange(holding_for_, 0)) server_.ReleaseAnswers();
    if (std::exchange(stopped_for_, 0)) server_.Start();
    std::map<std::string, int> tried;
    double waited = 0;
    for (int step = 0; step < kStepsHome; ++step) {
      if (Client().WantsToQuit()) {
        StartAgain();
        continue;
      }
      if (!IsWaiting() && ShownScreens() == std::set<std::string>{"UI_Login"}) {
        Note("start");
        Tap("@ClickToStart");
        continue;
      }
      SeeScreens();
      if (AtHome()) return;
      if (IsWaiting()) {
        ASSERT_LT(waited, kPatienceSeconds)
            << "Busy for ever, seed " << seed_ << ", with " << WhatIsShown() << Recent();
        Wait(1);
        waited += 1;
        continue;
      }
      // A way out, or else whatever a tap reaches, as a ceremony asks to be tapped through.
      const NodeView* way = nullptr;
      bool way_out = false;
      const std::vector<NodeView> scene = ViewScene();
      for (auto view = scene.rbegin(); view != scene.rend(); ++view) {
        if (view->handlers.empty() || !WhereToReach(*view)) continue;
        const bool leads_out = std::ranges::any_of(
            view->handlers, [](const std::string& handler) { return kWaysOut.contains(handler); });
        const bool better =
            !way || (leads_out && !way_out) ||
            (leads_out == way_out && tried[view->node->Path()] < tried[way->node->Path()]);
        if (better) {
          way = &*view;
          way_out = leads_out;
        }
      }
      if (!way) {
        // A show that plays by itself.
        ASSERT_LT(waited, kPatienceSeconds)
            << "Nothing to tap for ever, seed " << seed_ << ", on " << WhatIsShown() << Recent();
        Wait(1);
        waited += 1;
        continue;
      }
      ++tried[way->node->Path()];
      Note("way home: " + way->node->Path());
      TapAt(*WhereToReach(*way));
    }
    FAIL() << "Not home after " << kStepsHome << " taps, seed " << seed_ << ", with "
           << WhatIsShown() << Recent();
  }

  const std::uint64_t seed_;
  std::mt19937_64 random_;
  const std::vector<std::string> screens_ = ScreenNames();
  int player_ = 0;
  TestAccount friend_;
  int holding_for_ = 0;  // Actions.
  int stopped_for_ = 0;
  int actions_ = 0;
  int restarts_ = 0;
  std::deque<std::string> recent_;
  std::map<std::string, int> touched_;
  static inline std::set<std::string> seen_;
};

TEST_P(RandomPlay, NeverBreaksAndAlwaysLeadsHome) {
  SCOPED_TRACE("seed " + std::to_string(seed_));
  GetParam().player == Who::kNewcomer ? ArrangeANewcomer() : ArrangeAWellStockedPlayer();
  const int actions = EnvInt("ZV_PLAY_ACTIONS", kDefaultActions);
  const bool trace = std::getenv("ZV_PLAY_TRACE") != nullptr;
  for (actions_ = 1; actions_ <= actions; ++actions_) {
    Act();
    LetTimePass();
    if (Client().WantsToQuit()) StartAgain();
    SeeScreens();
    if (trace) std::printf("%s -> %s\n", recent_.back().c_str(), WhatIsShown().c_str());
    if (actions_ % kActionsBetweenWaysHome == 0 || actions_ == actions) {
      FindTheWayHome();
      if (HasFatalFailure()) return;
    }
  }
  std::string never;
  for (const std::string& name : screens_) {
    if (!seen_.contains(name)) never += " " + name;
  }
  std::printf("seed %llu: %d actions, %d new starts; screens so far %zu of %zu, never:%s\n",
              static_cast<unsigned long long>(seed_), actions, restarts_, seen_.size(),
              screens_.size(), never.c_str());
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay,
                         testing::Values(Run{1, Who::kWellStocked}, Run{2, Who::kWellStocked},
                                         Run{3, Who::kNearTheTopLevel}, Run{4, Who::kNewcomer}),
                         [](const testing::TestParamInfo<Run>& run) {
                           return std::to_string(run.index);
                         });

}  // namespace
}  // namespace zv
