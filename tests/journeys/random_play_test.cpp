#include <algorithm>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <limits>
#include <optional>
#include <random>
#include <set>

#include <fmt/format.h>

#include "frame/format.h"
#include "frame/game_main.h"
#include "net/client_reports.h"
#include "platform/engine.h"
#include "platform/input/input.h"
#include "screens/home/main/ui_main.h"
#include "support/game_test.h"

// Random play: taps, holds, drags, wheel turns, typing and the back key, seeded, while the server
// holds answers back, refuses requests, drops the connection, goes away and pushes. Now and then it
// stays away for minutes while the player taps on: the game must try again no more than once a
// heartbeat, and be back within a minute of the server. Every so often the player must find the
// way back home by tapping what is on the screen.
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
constexpr std::int64_t kReconnectPaceMs = 45'000;
// The heartbeat counts its 45 s in frames, so an attempt may come a frame or two early.
constexpr std::int64_t kPaceSlackMs = 50;
constexpr std::int64_t kBackWithinMs = 60'000;
constexpr RequestKind kGameLogin{server::Cmd::kMain, 1};
constexpr int kExitQuestion = 245;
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
    options_.pump_server = [this, pump = options_.pump_server] {
      pump();
      if (watching_) WatchTheConnection();
    };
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
    if ((outage_ends_ms_ || back_since_ms_) && IsShown("ConfirmWindow") &&
        TextOf("ConfirmWindow/Content") == Text(kExitQuestion)) {
      // Waits for the server rather than leave, so that its return is timed.
      Note("no, stay");
      Confirm(false);
    }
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
    if (outage_ends_ms_ || back_since_ms_) {
      // The server is away, or its return is being timed.
      Note("nothing from the server");
      return;
    }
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
    if (actions_ >= next_outage_at_ && !outage_ends_ms_ && UI_Main::FindInst()) BeginAnOutage();
    if (outage_ends_ms_ && NowMs() >= outage_ends_ms_) EndTheOutage();
  }

  std::int64_t NowMs() { return Client().Now().unix_ms; }

  void BeginAnOutage() {
    const int seconds = Pick(60, 180);
    Note(fmt::format("the server goes away for {}s", seconds));
    if (!std::exchange(stopped_for_, 0)) server_.Stop();
    outage_ends_ms_ = NowMs() + seconds * 1000;
    next_outage_at_ = std::numeric_limits<int>::max();
    ++outages_;
  }

  void EndTheOutage() {
    Note("the server is back");
    server_.Start();
    outage_ends_ms_ = 0;
    next_outage_at_ = actions_ + Pick(300, 1200);
    if (!UI_Main::FindInst()) {
      ++returns_cut_short_;
      return;
    }
    back_since_ms_ = NowMs();
    logins_before_ = RequestCount(kGameLogin);
  }

  // Each frame: the failure hints at home keep the heartbeat's pace, and the game logs in again
  // soon after the server is back.
  void WatchTheConnection() {
    const std::vector<std::string>& log = Client().Events().log;
    const bool in_game = UI_Main::FindInst() && !Client().WantsToQuit();
    const std::int64_t now = NowMs();
    for (; log_seen_ < log.size(); ++log_seen_) {
      const std::string& line = log[log_seen_];
      if (!in_game) continue;
      if (line == std::string("Hint: ") + kConnectionFailedHint) SeeAFailureHint(now);
      // A login that the server refuses, or a link that it breaks, is no return.
      if (back_since_ms_ && (line.starts_with("Login error") || line.starts_with("Socket error"))) {
        back_since_ms_ = now;
      }
    }
    if (!back_since_ms_) return;
    if (!in_game) {
      // The player left the game first.
      back_since_ms_ = 0;
      ++returns_cut_short_;
      return;
    }
    // The server's list of requests is long, so it is read four times a second.
    const std::int64_t away = now - back_since_ms_;
    if (++watched_frames_ % 15 != 0 && away <= kBackWithinMs) return;
    if (RequestCount(kGameLogin) > logins_before_) {
      longest_return_ms_ = std::max(longest_return_ms_, away);
      back_since_ms_ = 0;
      ++returns_timed_;
    } else if (away > kBackWithinMs && fault_.empty()) {
      fault_ = fmt::format("No game login {} s after the server came back", away / 1000.0);
    }
  }

  void SeeAFailureHint(std::int64_t now) {
    failure_hints_ms_.push_back(now);
    while (now - failure_hints_ms_.front() >= kReconnectPaceMs - kPaceSlackMs) {
      failure_hints_ms_.pop_front();
    }
    most_failures_in_a_pace_ = std::max(most_failures_in_a_pace_, failure_hints_ms_.size());
    if (last_failure_ms_) shortest_gap_ms_ = std::min(shortest_gap_ms_, now - last_failure_ms_);
    last_failure_ms_ = now;
    if (failure_hints_ms_.size() > 1 && fault_.empty()) {
      fault_ = fmt::format("The connection failed again after {} s", shortest_gap_ms_ / 1000.0);
    }
  }

  void ExpectNoFault() { ASSERT_TRUE(fault_.empty()) << fault_ << ", seed " << seed_ << Recent(); }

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
    Relaunch();
  }

  // The watch follows the new game's log, and a new game has failed nothing yet.
  void Relaunch() {
    watching_ = false;
    Launch();
    watching_ = true;
    log_seen_ = 0;
    if (std::exchange(back_since_ms_, 0)) ++returns_cut_short_;
    last_failure_ms_ = 0;
    failure_hints_ms_.clear();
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
  bool watching_ = false;
  std::size_t log_seen_ = 0;
  std::int64_t watched_frames_ = 0;
  int next_outage_at_ = 0;
  int outages_ = 0;
  std::int64_t outage_ends_ms_ = 0;
  std::int64_t back_since_ms_ = 0;
  int logins_before_ = 0;
  std::int64_t longest_return_ms_ = 0;
  int returns_timed_ = 0;
  int returns_cut_short_ = 0;
  std::deque<std::int64_t> failure_hints_ms_;  // Within the last pace.
  std::int64_t last_failure_ms_ = 0;
  std::int64_t shortest_gap_ms_ = std::numeric_limits<std::int64_t>::max();
  std::size_t most_failures_in_a_pace_ = 0;
  std::string fault_;
  std::deque<std::string> recent_;
  std::map<std::string, int> touched_;
  static inline std::set<std::string> seen_;
};

TEST_P(RandomPlay, NeverBreaksAndAlwaysLeadsHome) {
  SCOPED_TRACE("seed " + std::to_string(seed_));
  GetParam().player == Who::kNewcomer ? ArrangeANewcomer() : ArrangeAWellStockedPlayer();
  watching_ = true;
  const int actions = EnvInt("ZV_PLAY_ACTIONS", kDefaultActions);
  const bool trace = std::getenv("ZV_PLAY_TRACE") != nullptr;
  next_outage_at_ = Pick(std::min(50, actions), std::min(500, actions));
  // The way home waits for the end of a long outage, and the run for the game's return after it.
  bool way_home_due = false;
  for (actions_ = 1; actions_ <= actions || way_home_due || back_since_ms_; ++actions_) {
    Act();
    LetTimePass();
    if (Client().WantsToQuit()) StartAgain();
    SeeScreens();
    if (trace) std::printf("%s -> %s\n", recent_.back().c_str(), WhatIsShown().c_str());
    ExpectNoFault();
    if (HasFatalFailure()) return;
    way_home_due |= actions_ % kActionsBetweenWaysHome == 0 || actions_ >= actions;
    if (way_home_due && !outage_ends_ms_) {
      way_home_due = false;
      FindTheWayHome();
      ExpectNoFault();
      if (HasFatalFailure()) return;
    }
  }
  std::string never;
  for (const std::string& name : screens_) {
    if (!seen_.contains(name)) never += " " + name;
  }
  std::printf("seed %llu: %d actions, %d new starts; screens so far %zu of %zu, never:%s\n",
              static_cast<unsigned long long>(seed_), actions_ - 1, restarts_, seen_.size(),
              screens_.size(), never.c_str());
  const bool two_failures = shortest_gap_ms_ != std::numeric_limits<std::int64_t>::max();
  std::printf(
      "seed %llu: %d long outages; at most %zu failure hints in 45 s, the closest %s; %d returns "
      "timed, at most %.3f s to the game login, %d games ended by the player first\n",
      static_cast<unsigned long long>(seed_), outages_, most_failures_in_a_pace_,
      two_failures ? fmt::format("{:.3f} s apart", shortest_gap_ms_ / 1000.0).c_str() : "none",
      returns_timed_, longest_return_ms_ / 1000.0, returns_cut_short_);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay,
                         testing::Values(Run{1, Who::kWellStocked}, Run{2, Who::kWellStocked},
                                         Run{3, Who::kNearTheTopLevel}, Run{4, Who::kNewcomer}),
                         [](const testing::TestParamInfo<Run>& run) {
                           return std::to_string(run.index);
                         });

}  // namespace
}  // namespace zv
