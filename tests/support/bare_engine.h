#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine_setup.h"
#include "platform/input/input_event.h"
#include "platform/render/memory_renderer.h"
#include "platform/scene/component.h"
#include "support/temp_dir.h"

namespace zv {

// A component for templates that writes down what happens to it, as "name:event".
class Probe : public Component {
 public:
  // What all probes of the current engine have written since the last call.
  static std::string TakeNotes();

  void Note(const std::string& event);

  Node* target = nullptr;
  std::vector<Probe*> rows;
  std::function<void()> on_update;
  std::function<void()> on_destroy;

  using Component::StartTask;

 private:
  friend Reflect<Probe>;

  void Hit(Node& sender) { Note(sender.Name()); }
  void Die() { GetNode().Destroy(); }
  void Update() override;
  void OnDestroy() override;
};

// An engine with the built content and an empty scene. Positions are in the design space.
class BareEngine : public testing::Test {
 protected:
  static constexpr float kFrame = 1 / 64.f;  // Exact in binary, so that times add up.

  // `Own` is the data folder, where the test puts its files.
  enum class Content { Built, Own };

  explicit BareEngine(Content content = Content::Built);

  // Makes the nodes of a template under the root. Its file is called "Test".
  Node& Make(std::string_view xml);
  void Frames(int count = 1);
  void Wait(float seconds) { Frames(static_cast<int>(seconds / kFrame)); }

  // Each takes one frame; a tap takes two.
  void Send(InputEvent event);
  void Press(Vec2 position) { Send(PointerDown{Pixel(position)}); }
  void Move(Vec2 position) { Send(PointerMove{Pixel(position)}); }
  void Release(Vec2 position) { Send(PointerUp{Pixel(position)}); }
  void Tap(Vec2 position);
  static Vec2 Pixel(Vec2 position);

  TempDir data_;
  MemoryRenderer renderer_{540, 960};
  Engine engine_;

 private:
  int templates_ = 0;
};

}  // namespace zv
