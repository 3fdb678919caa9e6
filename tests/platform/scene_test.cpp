/*
 * Pins down how long nodes, components and tasks live, and the order in which a frame runs them.
 * Destroying a node ends its handles, weak callbacks and updates at once, while the memory stays
 * until the frame is over, or longer if a callback from Keep holds the tree. Probes record what
 * ran, through Note and the hooks on_update and on_destroy, and WatchMemory tells when one has
 * been freed.
 */
#include "platform/scene/scene.h"

#include "platform/scene/service.h"
#include "support/bare_engine.h"

namespace zv {
namespace {

using SceneTest = BareEngine;

constexpr std::string_view kScreen = R"(
  <Node component="Probe">
    <Node name="Title" link="target"/>
    <Node name="List"><Node name="Row" component="Probe"/></Node>
  </Node>)";

// Expires when the probe's memory is freed.
std::weak_ptr<int> WatchMemory(Probe& probe) {
  // The hook holds the one strong reference, so replacing on_destroy would also end the watch; a
  // test must leave it alone on the probe it watches.
  const auto token = std::make_shared<int>();
  probe.on_destroy = [token] {};
  return token;
}

Task NoteAfter(Probe* probe, float seconds, std::string event, std::shared_ptr<int> = {}) {
  co_await Seconds{seconds};
  probe->Note(event);
}

TEST_F(SceneTest, HandlesAndWeakCallbacksEndAtOnceAndMemoryWithTheFrame) {
  Node& screen = Make(kScreen);
  Probe& row = screen.At<Probe>("List/Row");
  const Handle<Probe> handle = &row;
  const auto callback = row.Weak(&Probe::Note, "called");
  const auto memory = WatchMemory(row);
  callback();
  EXPECT_EQ(Probe::TakeNotes(), "Row:called");

  screen.Destroy();
  EXPECT_FALSE(handle);
  EXPECT_EQ(Engine::GetScene().Root().Find("Test"), nullptr);
  callback();
  EXPECT_FALSE(memory.expired());
  Frames();
  EXPECT_TRUE(memory.expired());
  EXPECT_FALSE(handle);
  callback();
  EXPECT_EQ(Probe::TakeNotes(), "");
}

TEST_F(SceneTest, AKeptCallbackOfAScreenOrARowHoldsTheWholeDeadTree) {
  for (const bool of_row : {false, true}) {
    Node& screen = Make(kScreen);
    Probe& owner = *screen.Get<Probe>();
    Probe& row = screen.At<Probe>("List/Row");
    const auto memory = WatchMemory(owner);
    row.on_update = [&] { row.Note("update"); };
    std::function<void()> answer = (of_row ? row : owner).Keep([&] {
      owner.Note(owner.target->Name());
      // The tree is dead but whole, so links, lookups and clones still work in it. Activating its
      // nodes must not bring them back: no update runs and the scene's root stays empty.
      screen.At<Probe>("List/Row").GetNode().Clone(screen).SetActive(true);
      screen.SetActive(true);
    });

    screen.Destroy();
    Frames(2);
    ASSERT_FALSE(memory.expired());
    answer();
    Frames();
    EXPECT_EQ(Probe::TakeNotes(), "Test:Title");
    EXPECT_FALSE(screen.At("Row").IsShown());
    EXPECT_TRUE(Engine::GetScene().Root().Children().empty());
    answer = nullptr;
    EXPECT_TRUE(memory.expired());
  }
}

TEST_F(SceneTest, ARowThatDiesWithItsScreenStaysInItsTree) {
  for (const bool from_on_destroy : {false, true}) {
    Node& screen = Make(kScreen);
    Probe& owner = *screen.Get<Probe>();
    const auto memory = WatchMemory(screen.At<Probe>("List/Row"));
    const auto answer = owner.Keep([] {});
    const auto destroy_row = [&] { screen.At("List/Row").Destroy(); };
    // The row is destroyed either just before its screen or from inside the screen's own
    // destruction. Both ways it must stay part of the tree that `answer` holds.
    from_on_destroy ? void(owner.on_destroy = destroy_row) : destroy_row();
    screen.Destroy();
    Frames();
    EXPECT_FALSE(memory.expired());
  }
}

TEST_F(SceneTest, AStepMayDestroyItsOwnNodeAndLaterOnes) {
  Node& screen = Make(kScreen);
  Probe& owner = *screen.Get<Probe>();
  Probe& row = screen.At<Probe>("List/Row");
  row.on_update = [&] {
    // The row steps before its screen's probe, which therefore gets no update in this frame or the
    // next. The row itself may finish its step, as its memory lasts until the frame is over.
    screen.Destroy();
    row.Note("update");
  };
  owner.on_update = [&] { owner.Note("update"); };
  Frames(2);
  EXPECT_EQ(Probe::TakeNotes(), "Row:update");
}

TEST_F(SceneTest, AFrameRunsInputRootComponentsTweensAndTasks) {
  class Root : public Probe {
    void Start() override { Note("start"); }
    void Update() override { Note("root"); }
    UpdatePhase Phase() const override { return UpdatePhase::Root; }
  };
  Node& node = Make(R"(
    <Node component="Probe">
      <Node name="tween"><TweenAlpha duration="0" finished="Hit"/></Node>
      <Node name="input" size="100" press="Hit"/>
    </Node>)");
  Probe& probe = *node.Get<Probe>();
  probe.StartTask(NoteAfter(&probe, 0, "task"));
  probe.on_update = [&] { probe.Note("update"); };
  node.Add<Root>();
  Press({});
  EXPECT_EQ(Probe::TakeNotes(), "Test:input Test:start Test:root Test:update Test:tween Test:task");

  node.SetActive(false);
  Frames();
  EXPECT_EQ(Probe::TakeNotes(), "");
  node.SetActive(true);
  probe.SetEnabled(false);
  Frames();
  // Start is not repeated, whereas the tween plays again when its node is shown, and its Hit
  // reaches the probe even while that is disabled.
  EXPECT_EQ(Probe::TakeNotes(), "Test:root Test:tween");
}

TEST_F(SceneTest, TasksRunByDueTimeWhileHiddenAndDieWithTheirComponent) {
  Node& screen = Make(kScreen);
  Probe& row = screen.At<Probe>("List/Row");
  auto argument = std::make_shared<int>();
  const std::weak_ptr<int> memory = argument;
  row.StartTask(NoteAfter(&row, 0.5f, "second"));
  row.StartTask(NoteAfter(&row, 0.49f, "first"));
  row.StartTask(NoteAfter(&row, 0.5f, "third"));
  row.StartTask(NoteAfter(&row, 1, "never", std::move(argument)));
  screen.SetActive(false);
  // One frame short of 0.5 not even the task of 0.49 is due. The next frame finds three due
  // together and runs them by time, with the two at 0.5 in the order they were started.
  Wait(0.5f - kFrame);
  EXPECT_EQ(Probe::TakeNotes(), "");
  Frames();
  EXPECT_EQ(Probe::TakeNotes(), "Row:first Row:second Row:third");

  screen.Destroy();
  Frames();
  EXPECT_TRUE(memory.expired());
  Wait(1);
  EXPECT_EQ(Probe::TakeNotes(), "");
}

Task NoteWhen(Probe* probe, const bool* ready) {
  co_await Until([ready] { return *ready; });
  probe->Note("ready");
  co_await NextFrame{};
  probe->Note("next");
}

TEST_F(SceneTest, ATaskWaitsForAConditionAndResumesOnceAFrame) {
  Probe& probe = *Make(kScreen).Get<Probe>();
  bool ready = false;
  probe.StartTask(NoteWhen(&probe, &ready));
  Frames(3);
  ready = true;
  Frames();
  EXPECT_EQ(Probe::TakeNotes(), "Test:ready");
  Frames();
  EXPECT_EQ(Probe::TakeNotes(), "Test:next");
}

TEST_F(SceneTest, WorldPositionsPassThroughScaleAndRotation) {
  Node& child =
      Make(R"(<Node pos="96,0" scale="2" rotation="90"><Node pos="48,0"/></Node>)").At("Node");
  // 48 * 2 = 96, turned by 90 degrees to (0, 96), plus the parent's (96, 0) gives (96, 96), or 0.1
  // each at 960 to a world unit. On the way back (-96, 0) is turned and halved into (0, 48).
  EXPECT_LT(Distance(child.WorldPosition(), {0.1f, 0.1f}), 1e-5f);
  child.SetWorldPosition({0, 0});
  EXPECT_LT(Distance(child.LocalPosition(), {0, 48}), 1e-3f);
}

TEST_F(SceneTest, EachEngineHasItsOwnServicesWhichMayUseItToTheEnd) {
  struct Clock : Service<Clock> {
    ~Clock() override { Engine::FrameCount(); }
  };
  const Clock& ours = Engine::GetScene().Root().AddChild("Clock").Add<Clock>();
  {
    const Engine other({.renderer = renderer_, .data_dir = data_.Path()});
    EXPECT_EQ(Clock::FindInst(), nullptr);
    Engine::GetScene().Root().AddChild("Clock").Add<Clock>();
    // The other engine is destroyed at the end of this block, after the first has become current
    // again, and its Clock still calls Engine::FrameCount then. Its going must not unregister the
    // first engine's Clock.
    engine_.MakeCurrent();
  }
  EXPECT_EQ(Clock::FindInst(), &ours);
}

}  // namespace
}  // namespace zv
