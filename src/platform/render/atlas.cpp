/*
 * Parses the table of a sprite page into frames kept by name, each pointing at the page that the
 * atlas owns.
 */
#include "platform/render/atlas.h"

#include <sstream>

namespace zv {
namespace {

std::istream& operator>>(std::istream& in, Vec2& v) {
  return in >> v.x >> v.y;
}

}  // namespace

Atlas::Atlas(std::unique_ptr<Picture> page, const std::string& index) : page_(std::move(page)) {
  std::istringstream in(index);
  std::string name;
  std::getline(in, name);  // The header.

  SpriteFrame frame{page_.get()};
  Vec2 extent{};
  // Fields end at white space, so a name holds none. The first row that does not parse ends the
  // table.
  while (in >> name >> frame.pixels.min >> extent >> frame.size >> frame.top_left >>
         frame.bottom_right) {
    // A min of (10, 20) and an extent of (30, 40) give a max of (40, 60).
    frame.pixels.max = frame.pixels.min + extent;
    frames_.emplace(name, frame);
  }
}

const SpriteFrame* Atlas::Find(std::string_view name) const {
  const auto found = frames_.find(name);
  return found == frames_.end() ? nullptr : &found->second;
}

std::vector<std::string> Atlas::SpriteNames() const {
  std::vector<std::string> names;
  names.reserve(frames_.size());
  for (const auto& [name, frame] : frames_) names.push_back(name);
  return names;
}

}  // namespace zv
