#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/picture.h"

namespace zv {

struct SpriteFrame {
  Picture* page = nullptr;
  Rect pixels;  // On the page, from its top left.
  Vec2 size{};  // In local units, like the borders.
  // The nine-slice borders, which keep their size while the middle stretches.
  Vec2 top_left{};
  Vec2 bottom_right{};

  bool IsSliced() const { return top_left + bottom_right != Vec2{}; }
};

// Named sprites on one page, which it owns.
class Atlas {
 public:
  // `index` is the table that the content build writes beside the page.
  Atlas(std::unique_ptr<Picture> page, const std::string& index);

  const SpriteFrame* Find(std::string_view name) const;
  // In alphabetical order.
  std::vector<std::string> SpriteNames() const;
  Picture& Page() const { return *page_; }

 private:
  std::unique_ptr<Picture> page_;
  std::map<std::string, SpriteFrame, std::less<>> frames_;
};

}  // namespace zv
