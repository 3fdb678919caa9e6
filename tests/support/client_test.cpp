/*
 * Drives one headless client through the scene that a player would see. Launch creates the driver
 * from options_, so a test changes these beforehand. Queries pick nodes out of the current scene,
 * and the input helpers act on them and then let 0.3 seconds pass. Quit reads the driver's log for
 * content faults before dropping it, and TearDown calls it, so the last client of a test is
 * checked too.
 */
#include "support/client_test.h"

#include <algorithm>
#include <cstdlib>

#include "platform/widgets/label.h"

namespace zv {
namespace {

constexpr std::int64_t kNoonOfAMonday = 1'767'614'400'000;  // 2026-01-05 12:00 UTC.
// Stands for a server that is not there.
constexpr int kClosedPort = 1;
// What the player would see as a blank picture or a dead button.
constexpr std::string_view kContentFaults[] = {"Unknown sprite", "Unknown texture",
                                               "nothing answers"};

}  // namespace

ClientTest::ClientTest() {
  options_.launch.content_dir = ZV_CONTENT_DIR;
  options_.launch.data_dir = data_dir_.Path();
  options_.launch.credentials = CredentialKind::File;
  options_.launch.settings.port = kClosedPort;
  options_.launch.settings.debug_web_base = "http://127.0.0.1:1/";
  options_.start_date = {kNoonOfAMonday, 0};
  if (const char* locale = std::getenv("ZV_LOCALE")) options_.locale = locale;
}

void ClientTest::TearDown() {
  Quit();
}

void ClientTest::Launch() {
  Quit();
  driver_ = std::make_unique<Driver>(options_);
  // NodeOf throws if the title is missing, so this also checks that the client came up.
  if (!keeps_title_) NodeOf("UI_Login").Destroy();
  Settle();
}

void ClientTest::Quit() {
  if (!driver_) return;
  for (const std::string& line : driver_->Events().log) {
    for (const std::string_view fault : kContentFaults) {
      // Records a failure without stopping, so every faulty line is reported and the client is
      // still closed.
      if (line.find(fault) != line.npos) ADD_FAILURE() << line;
    }
  }
  // The next Launch goes on from this moment, so time does not jump back to the first start date
  // between two runs.
  options_.start_date = driver_->Now();
  driver_.reset();
}

void ClientTest::TapAt(Vec2 position) {
  driver_->Tap(position);
  Settle();
}

void ClientTest::Hold(Vec2 position, double seconds) {
  // With equal ends Drag skips the glide, which leaves a press, a wait and a release in one place.
  Drag(position, position, seconds);
}

void ClientTest::Drag(Vec2 from, Vec2 to, double hold_seconds) {
  driver_->Down(from);
  Wait(hold_seconds);
  if (to != from) driver_->Glide(to);
  driver_->Up();
  Settle();
}

std::vector<std::string> ClientTest::TextsOf(std::string_view query) const {
  std::vector<std::string> texts;
  // A match without text throws here instead of being left out.
  for (const NodeView& view : QueryScene(query)) texts.push_back(view.text.value());
  return texts;
}

std::string ClientTest::TakeHint() {
  if (!IsShown("CommonHint")) return {};
  std::string text = TextOf("CommonHint/Text");
  Tap("CommonHint/OK");
  return text;
}

std::string ClientTest::Confirm(bool yes) {
  if (!IsShown("ConfirmWindow")) return {};
  std::string text = TextOf("ConfirmWindow/Content");
  Tap(yes ? "ConfirmWindow/Yes" : "ConfirmWindow/No");
  return text;
}

void ClientTest::Answer(std::string text) {
  driver_->Type(std::move(text));
  Tap("UI_Common/@ClickConfirm");
}

void ClientTest::SkipDialogue() {
  // Throws if no dialogue is up, where the loop alone would quietly do nothing.
  ViewOf("UI_Dialog");
  // The limit keeps a dialogue that does not close from hanging the test.
  for (int taps = 0; taps < 100 && IsShown("UI_Dialog"); ++taps) driver_->Tap({});
  Settle();
}

bool ClientTest::IsRecoloured(Label& label) {
  return std::ranges::any_of(label.Layout().glyphs, &PlacedGlyph::tagged);
}

// Compares each sample with the first and not with the one before, so a slow drift adds up and is
// noticed. At 0.05 seconds a step, a movement that starts and returns between two samples goes
// unseen.
bool ClientTest::StaysStill(std::string_view query, double seconds) {
  constexpr double kStep = 0.05;
  const NodeView first = ViewOf(query);
  for (double waited = 0; waited < seconds; waited += kStep) {
    Wait(kStep);
    const NodeView now = ViewOf(query);
    if (now.area != first.area || now.sprite != first.sprite) return false;
  }
  return true;
}

bool ClientTest::Heard(std::string_view sound) const {
  // The whole name must match, whereas Logged accepts any part of a line.
  return std::ranges::count(driver_->Events().sounds, sound) > 0;
}

bool ClientTest::Logged(std::string_view part) const {
  return std::ranges::any_of(driver_->Events().log, [part](const std::string& line) {
    return line.find(part) != line.npos;
  });
}

void ClientTest::Shot(const std::string& name) {
  if (const char* folder = std::getenv("ZV_SHOTS")) {
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(driver_->Shot(std::filesystem::path(folder) / (name + ".png")));
  }
}

NodeView ClientTest::ViewOf(std::string_view query) {
  std::vector<NodeView> found = QueryScene(query);
  if (found.empty()) throw std::runtime_error("Nothing shown matches " + std::string(query));
  return std::move(found.front());
}

}  // namespace zv
