#pragma once

#include <array>
#include <functional>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/task_runner.h"

namespace zv {

// Owns the tree of nodes and gives its components their frames.
class Scene {
 public:
  Scene();

  // Destroys every node, at the end of the run.
  void Clear();

  Node& Root() { return root_; }
  TaskRunner& Tasks() { return tasks_; }

  // A frame is BeginFrame, the input, then Update.
  void BeginFrame(float seconds) { tasks_.Advance(seconds); }
  void Update();

  // These reach every living component, shown or not.
  void NotifyFocus(bool focused);
  void NotifyQuit();
  void ForEachComponent(const std::function<void(Component&)>& visit);

 private:
  friend class Component;
  friend class Node;

  void Schedule(Component& component);
  void BuryAtEndOfFrame(Node& node) { dying_.push_back(&node); }
  void RunPhase(std::vector<Component*>& scheduled);
  void BuryTheDead();
  static void HandOverRemains(const Node& node, const std::shared_ptr<Node>& tree);

  Node root_;
  std::array<std::vector<Component*>, 3> scheduled_;  // By UpdatePhase.
  TaskRunner tasks_;
  std::vector<Node*> dying_;
};

}  // namespace zv
