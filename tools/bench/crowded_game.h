#pragma once

#include <memory>
#include <string_view>

#include "platform/engine.h"
#include "platform/render/renderer.h"
#include "support/crowd.h"
#include "support/temp_dir.h"

namespace zv::bench {

inline constexpr int kWindowWidth = 540;
inline constexpr int kWindowHeight = 960;
inline constexpr int kFramesPerSecond = 60;

// A stand-in server whose clock stands still, and a data folder that logs in to a crowded home.
// The player has a full sub-home too.
struct CrowdedAccount {
  explicit CrowdedAccount(const Crowd& crowd = {});

  TestServer server;
  TempDir data_dir;
  int neighbour_uid = 0;  // A friend, whose home is just as crowded.
};

// The real client, logged in to that home. The client's work and the server's are separate steps,
// so that one can be timed without the other.
class CrowdedGame {
 public:
  // The renderer must outlive this.
  explicit CrowdedGame(Renderer& renderer, const Crowd& crowd = {});

  // Updates and batches.
  const Canvas& Frame();
  void Draw() { engine_->DrawFrame(); }
  // Lets both servers answer what they have been asked.
  void Serve();
  // Both, frame by frame.
  void Wait(double seconds);

  const CrowdedAccount& Account() const { return account_; }
  // Where the title's start button was, in the renderer's pixels.
  Vec2 StartButton() const { return start_button_; }

 private:
  void LogIn();
  void WaitUntil(std::string_view query, bool shown);

  CrowdedAccount account_;
  std::unique_ptr<Engine> engine_;
  Vec2 start_button_{};
};

}  // namespace zv::bench
