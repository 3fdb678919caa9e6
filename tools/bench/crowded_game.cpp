/*
 * Sets up a server with two crowded homes and runs the client against it in the same process. The
 * constructor stores the account, starts the engine on that server's port and then logs in through
 * the title screen as a player would. Nothing advances by itself: Serve() moves the server on and
 * Frame() the client, and Wait() alternates the two.
 */
#include "tools/bench/crowded_game.h"

#include "app/game.h"
#include "platform/http/http_client.h"
#include "platform/input/input.h"
#include "platform/render/viewport.h"
#include "support/stored_account.h"
#include "tools/drive/scene_view.h"
#include "world/records/sub_home_unit.h"

namespace zv::bench {
namespace {

constexpr int kSpecies = 1001;
constexpr float kPatienceSeconds = 10;
constexpr double kStepSeconds = 0.25;
// What follows a login has been asked and answered by then.
constexpr double kSettleSeconds = 4;

// Opens nothing, so a run can't start another program.
class NoLinks : public LinkOpener {
  bool Launch(const std::string&) override { return false; }
};

}  // namespace

CrowdedAccount::CrowdedAccount(const Crowd& crowd) {
  const TestAccount player = server.CreateAccount("Mochi");
  neighbour_uid = server.CreateAccount("Pudding").uid;
  FillHome(server, player.uid, crowd);
  FillHome(server, neighbour_uid, crowd);
  const int sub_home = server.GiveSubHome(player.uid);
  // Fills the sub-home to its limit.
  for (int i = 0; i < SubHomeUnit::kMaxCreatures; ++i)
    server.GiveCreature(player.uid, kSpecies, sub_home);
  server.MakeFriends(player.uid, neighbour_uid);
  StoreAccount(data_dir.Path(), player, SaveAfterTutorial());
}

CrowdedGame::CrowdedGame(Renderer& renderer, const Crowd& crowd) : account_(crowd) {
  LaunchOptions options{.content_dir = ZV_CONTENT_DIR,
                        .data_dir = account_.data_dir.Path(),
                        .credentials = CredentialKind::File};
  options.settings.port = account_.server.port();
  options.settings.debug_web_base = account_.server.web_base();
  // The clock reads account_ through this, so the object must stay where it is. account_ is
  // declared before engine_ and is therefore destroyed after it. The fixed seed makes runs
  // comparable.
  engine_ = StartGame(options, {.renderer = renderer,
                                .seed = 1,
                                .now = [this] { return Date{account_.server.now()}; },
                                .audio = std::make_unique<SilentAudio>(),
                                .links = std::make_unique<NoLinks>()});
  LogIn();
}

const Canvas& CrowdedGame::Frame() {
  // The step is a fixed 1/60 second, however long the frame really takes.
  engine_->RunFrame(1.f / kFramesPerSecond);
  return engine_->BuildFrame();
}

void CrowdedGame::Serve() {
  Engine::GetHttp().WaitUntilIdle(kPatienceSeconds);
  account_.server.Poll();
  // Otherwise the recorded requests would pile up over a long run.
  account_.server.ForgetRequests();
}

void CrowdedGame::Wait(double seconds) {
  // Rounds to whole frames: 0.25 seconds are 15. Serving first lets a frame see the answers to
  // what the one before it asked.
  for (auto frames = std::llround(seconds * kFramesPerSecond); frames > 0; --frames) {
    Serve();
    Frame();
  }
}

void CrowdedGame::LogIn() {
  WaitUntil("_enterStr", true);
  // Kept because the button is gone once the game is entered.
  start_button_ = Engine::GetViewport().ToPixels().Apply(QueryScene("_enterStr")[0].area.Centre());
  Engine::GetInput().Post(PointerDown{start_button_});
  // The press needs a frame of its own, so that the release comes in a later one.
  Frame();
  Engine::GetInput().Post(PointerUp{start_button_});
  WaitUntil("UI_Main", true);
  WaitUntil("UI_Common/_loading", false);
  Wait(kSettleSeconds);
}

void CrowdedGame::WaitUntil(std::string_view query, bool shown) {
  // Goes on while the query's state is not the wanted one. The time counted is the game's own, in
  // steps of a quarter second.
  for (double waited = 0; QueryScene(query).empty() == shown; waited += kStepSeconds) {
    if (waited > kPatienceSeconds)
      throw std::runtime_error("Waited in vain for " + std::string(query));
    Wait(kStepSeconds);
  }
}

}  // namespace zv::bench
