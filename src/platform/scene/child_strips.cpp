/*
 * Finds the children that may lie near a box without testing each one. Build cuts the longer axis
 * of their common bounds into equal strips and gives each strip a row of bits, one for each child.
 * Near brings the box into the parent's units, joins the rows of the strips it touches and lists
 * the children as ascending indices into the vector that Build was given. Build has to succeed
 * first, and the list that Near returns is overwritten by its next call.
 */
#include "platform/scene/child_strips.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "platform/scene/node.h"

namespace zv {
namespace {

constexpr int kChildrenPerStrip = 32;
constexpr int kFewestStrips = 4;
constexpr int kMostStrips = 64;
constexpr int kBitsPerWord = 64;
// The strips are found in the parent's units and every child is tested again where it is drawn, so
// a little more is taken for the rounding between the two.
constexpr float kRoundingShare = 1e-4f;

float Along(Vec2 v, int axis) {
  return axis == 0 ? v.x : v.y;
}

bool IsFinite(const Rect& rect) {
  return std::isfinite(rect.min.x) && std::isfinite(rect.min.y) && std::isfinite(rect.max.x) &&
         std::isfinite(rect.max.y);
}

// False for a child that may draw anywhere.
bool BoxOf(const Node& child, Rect& box) {
  const Vec2 size = child.Size();
  if (!(std::min(size.x, size.y) > 0)) return false;
  box = child.ToParent().Apply(child.Area());
  return IsFinite(box);
}

}  // namespace

bool ChildStrips::Build(const std::vector<Node*>& children) {
  Rect bounds;
  bool any_box = false;
  for (const Node* child : children) {
    if (!child->IsShown()) continue;
    // A child's own box says nothing of how far its children reach, so such a crowd gets no
    // strips.
    if (!child->Children().empty()) return false;
    Rect box;
    if (!BoxOf(*child, box)) continue;
    bounds = any_box ? bounds.Union(box) : box;
    any_box = true;
  }
  const Vec2 extent = bounds.Size();
  axis_ = extent.x >= extent.y ? 0 : 1;
  start_ = Along(bounds.min, axis_);
  end_ = Along(bounds.max, axis_);
  // 320 children give 10 strips; 100 would give 3 and get 4.
  strips_ =
      std::clamp(static_cast<int>(children.size()) / kChildrenPerStrip, kFewestStrips, kMostStrips);
  strip_length_ = (end_ - start_) / static_cast<float>(strips_);
  // StripAt divides by this. The negated test catches NaN as well as zero.
  if (!(strip_length_ > 0)) strip_length_ = 1;

  words_ = (children.size() + kBitsPerWord - 1) / kBitsPerWord;
  // The row after the last strip is for children that may draw anywhere.
  bits_.assign(static_cast<std::size_t>(strips_ + 1) * words_, 0);
  any_.resize(words_);
  near_.reserve(children.size());
  std::uint64_t* const everywhere = &bits_[static_cast<std::size_t>(strips_) * words_];
  for (std::size_t i = 0; i < children.size(); ++i) {
    const Node& child = *children[i];
    if (!child.IsShown()) continue;
    const std::size_t word = i / kBitsPerWord;
    const std::uint64_t bit = std::uint64_t{1} << (i % kBitsPerWord);
    Rect box;
    if (!BoxOf(child, box)) {
      everywhere[word] |= bit;
      continue;
    }
    const int last = StripAt(Along(box.max, axis_));
    // A child across several strips is marked in each, yet listed once, since Near joins the rows
    // by OR.
    for (int strip = StripAt(Along(box.min, axis_)); strip <= last; ++strip) {
      bits_[static_cast<std::size_t>(strip) * words_ + word] |= bit;
    }
  }
  return true;
}

const std::vector<std::uint32_t>* ChildStrips::Near(const Transform& to_outer, const Rect& box,
                                                    float margin) const {
  const float determinant =
      to_outer.x_axis.x * to_outer.y_axis.y - to_outer.y_axis.x * to_outer.x_axis.y;
  // A transform without an inverse cannot bring the box back. Null sends the painter through all
  // the children.
  if (determinant == 0 || !IsFinite(box)) return nullptr;
  const Vec2 low = box.min - margin;
  const Vec2 high = box.max + margin;
  float from = INFINITY;
  float to = -INFINITY;
  // Under a rotation any of the four corners may be the outermost along the axis.
  for (const Vec2 corner : {low, high, Vec2{low.x, high.y}, Vec2{high.x, low.y}}) {
    const float along = Along(to_outer.Unapply(corner), axis_);
    from = std::min(from, along);
    to = std::max(to, along);
  }
  const float slack = kRoundingShare * (std::abs(from) + std::abs(to) + strip_length_);
  from -= slack;
  to += slack;
  if (!std::isfinite(from) || !std::isfinite(to)) return nullptr;

  const std::uint64_t* const everywhere = &bits_[static_cast<std::size_t>(strips_) * words_];
  // The unbounded children are listed even when the box misses every strip.
  std::copy_n(everywhere, words_, any_.begin());
  // StripAt clamps, so without this test a box beyond the ends would pick up the outermost strip.
  if (to >= start_ && from <= end_) {
    const int last = StripAt(to);
    for (int strip = StripAt(from); strip <= last; ++strip) {
      const std::uint64_t* const row = &bits_[static_cast<std::size_t>(strip) * words_];
      for (std::size_t word = 0; word < words_; ++word) any_[word] |= row[word];
    }
  }
  near_.clear();
  for (std::size_t word = 0; word < words_; ++word) {
    // Each turn clears the lowest set bit: in word 1, bits 1 and 3 give the children 65 and 67.
    for (std::uint64_t bits = any_[word]; bits; bits &= bits - 1) {
      near_.push_back(static_cast<std::uint32_t>(word * kBitsPerWord + std::countr_zero(bits)));
    }
  }
  return &near_;
}

int ChildStrips::StripAt(float position) const {
  const float strip = std::floor((position - start_) / strip_length_);
  // Clamped while still a float, because converting one that is out of an int's range is
  // undefined.
  return static_cast<int>(std::clamp(strip, 0.f, static_cast<float>(strips_ - 1)));
}

}  // namespace zv
