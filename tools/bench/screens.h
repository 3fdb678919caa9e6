#pragma once

#include <functional>
#include <string>
#include <vector>

namespace zv::bench {

class CrowdedGame;

struct Screen {
  // Back to the home. Throws when the screen is not on show.
  void Close() const;

  std::string name;  // Of its template.
  // As its button does it. The screen may show only once the server has answered.
  std::function<void(const CrowdedGame&)> open;
  // For one that does not lead back to the home by itself.
  std::function<void()> leave;
};

// All but the title and the home.
std::vector<Screen> AllScreens();

}  // namespace zv::bench
