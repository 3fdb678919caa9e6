#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace zv {

class TweenAlpha;
class WireObject;

// The home's menu of full screens. A button's name is the number of its entry.
class FunctionMenu : public Component {
 public:
  enum Entry { kBag, kRanking, kBook, kStore, kAchievements };

  bool IsOpen() const { return _menuPanel->IsActive(); }
  void Open();
  void Close() { _menuPanel->SetActive(false); }
  void ClickMenu(Node& button);

  std::vector<TweenAlpha*> _menus;  // One on each button, by Entry.

 private:
  friend Reflect<FunctionMenu>;

  void Awake() override;
  void AskForRanking();
  void RequestRanking();
  void OnRankingBack(const WireObject& answer);
  void RequestStore();
  void OnStoreBack(const WireObject& answer);
  void RequestAchievements();
  void OnAchievementsBack(const WireObject& answer);

  Node* _menuPanel = nullptr;
  Node* _menuGrid = nullptr;
};

}  // namespace zv
