#pragma once

#include <functional>
#include <vector>

#include "platform/base/once.h"
#include "platform/scene/component.h"

namespace zv {

class Grid;
class NubiPackPageItem;
class WireObject;

// The strip of a bag that chooses a home: the main home, then the sub-homes in the player's order.
class HomeTabs : public Component {
 public:
  // Lays out the tabs, after asking the server when no sub-home is known. A refusal shows its hint.
  void Load(Once<> on_loaded, Once<> on_refused);
  // Marks the tab of a home, and recounts every tab.
  void SetPage(int home_id);
  void Recount() { SetPage(curPage); }
  int Page() const { return curPage; }

  std::function<void()> onPageChanged;

 private:
  friend Reflect<HomeTabs>;

  void GetSubHomeDataBack(Once<> on_loaded, Once<> on_refused, const WireObject& answer);
  void PutHomes();
  void ClickPageItem();

  Grid* _pageGrid = nullptr;
  std::vector<NubiPackPageItem*> _pageItems;
  float reach = 0;  // Half the pitch of the tabs, in world units.
  int curPage = 0;
};

}  // namespace zv
