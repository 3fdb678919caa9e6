#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/temp_dir.h"
#include "tools/drive/driver.h"
#include "tools/drive/scene_view.h"

namespace zv {

class Label;

// One headless client in a fresh data folder, used as a player would. Queries are those of
// QueryScene. A query that finds nothing throws, which fails the test.
class ClientTest : public testing::Test {
 protected:
  // Servers that are not there, unless a test says otherwise before Launch.
  ClientTest();
  void TearDown() override;

  // Starts the client, or ends it and starts it again.
  void Launch();
  void Quit();
  Driver& Client() { return *driver_; }

  void Wait(double seconds) { driver_->Wait(seconds); }
  // Each of these ends with enough frames for answers to arrive and windows to settle.
  void Tap(std::string_view query) { TapAt(CentreOf(query)); }
  void TapAt(Vec2 position);
  void Hold(Vec2 position, double seconds);
  void Drag(Vec2 from, Vec2 to, double hold_seconds = 0);
  void Settle() { Wait(0.3); }

  bool IsShown(std::string_view query) const { return !QueryScene(query).empty(); }
  int Count(std::string_view query) const { return static_cast<int>(QueryScene(query).size()); }
  Node& NodeOf(std::string_view query) const { return *ViewOf(query).node; }
  Vec2 CentreOf(std::string_view query) const { return ViewOf(query).area.Centre(); }
  std::string TextOf(std::string_view query) const { return ViewOf(query).text.value(); }
  std::string SpriteOf(std::string_view query) const { return ViewOf(query).sprite.value(); }
  std::vector<std::string> TextsOf(std::string_view query) const;
  // Whether a colour tag in the text chose the colour of any of it.
  static bool IsRecoloured(Label& label);

  // The overlay. The two that take give the text and close the window; empty when it is not up.
  std::string TakeHint();
  std::string Confirm(bool yes = true);
  // Types into the input window that is up, and confirms.
  void Answer(std::string text);
  // Taps through the dialogue that is up.
  void SkipDialogue();

  // Whether its place, size and picture stay as they are for that long.
  bool StaysStill(std::string_view query, double seconds);

  bool Heard(std::string_view sound) const;
  bool Logged(std::string_view part) const;

  // Saves NAME.png in the folder that $ZV_SHOTS names, if it names one.
  void Shot(const std::string& name);

  TempDir data_dir_;
  DriverOptions options_;
  // Without a server the title leads nowhere, so Launch clears it away.
  bool keeps_title_ = false;

 private:
  static NodeView ViewOf(std::string_view query);

  std::unique_ptr<Driver> driver_;
};

}  // namespace zv
