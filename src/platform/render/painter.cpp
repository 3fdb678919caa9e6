#include "platform/render/painter.h"

#include <algorithm>

#include "platform/render/canvas.h"
#include "platform/scene/child_strips.h"
#include "platform/scene/drawable.h"

namespace zv {
namespace {

// The nodes of a crowd lie scattered in memory, so each is fetched this many turns early.
constexpr std::size_t kLookAhead = 8;
// Widens the clip when the children near it are looked up, for the rounding of the exact tests.
constexpr float kSlackPixels = 2;

// No less than the length of `v`, and quicker to get.
float Span(Vec2 v) {
  return std::abs(v.x) + std::abs(v.y);
}

// A rough test, which spares most of a crowd the exact one. `zoom` is the most that the parent's
// transform lengthens a Span.
bool IsFarOutside(const Node& node, const Transform& parent_to_pixels, float zoom,
                  const Rect& clip) {
  const Transform& local = node.ToParent();
  const Vec2 size = node.Size();
  const float off_centre = 0.5f + Span(node.Pivot() - 0.5f);
  const float reach =
      zoom * off_centre * (Span(local.x_axis) * size.x + Span(local.y_axis) * size.y);
  const Vec2 offset = parent_to_pixels.Apply(local.origin) - clip.Centre();
  const Vec2 gap = Vec2{std::abs(offset.x), std::abs(offset.y)} - clip.Size() / 2.f;
  return std::max(gap.x, gap.y) > reach && std::min(size.x, size.y) > 0;
}

}  // namespace

// A pixel is spared for the rounding of the exact tests that would follow.
bool Painter::IsOutOfReach(const Node& node, const Transform& parent_to_pixels, const Rect& clip) {
  const Rect* reach = node.Reach();
  if (!reach) return false;
  const Rect box = (parent_to_pixels * node.ToParent()).Apply(*reach);
  return !Rect{box.min - 1.f, box.max + 1.f}.Overlaps(clip);
}

void Painter::Paint(const Node& node, const Transform& parent_to_pixels, float parent_alpha) {
  const float alpha = parent_alpha * node.alpha_;
  if (!node.shown_ || alpha <= 0) return;
  const Transform to_pixels = parent_to_pixels * node.local_;
  const int outer_layer = canvas_.Layer();
  canvas_.SetLayer(outer_layer + node.depth_);

  if (node.drawable_ && !node.drawable_->IsDestroyed()) {
    // A node without an area, such as a burst of particles, may draw anywhere.
    const bool unbounded = node.size_.x == 0 || node.size_.y == 0;
    if (unbounded || to_pixels.Apply(node.Area()).Overlaps(canvas_.Clip())) {
      node.drawable_->Draw(canvas_, to_pixels, alpha);
    }
  }
  if (node.clips_ || node.batches_) {
    PaintPanel(node, to_pixels, alpha);
  } else if (!node.children_.empty()) {
    PaintChildren(node, to_pixels, alpha);
  }
  canvas_.SetLayer(outer_layer);
}

void Painter::PaintPanel(const Node& node, const Transform& to_pixels, float alpha) {
  const Rect outer_clip = canvas_.Clip();
  const bool begins_group = node.batches_ && !canvas_.InGroup();
  if (node.clips_) canvas_.SetClip(outer_clip.Intersection(to_pixels.Apply(node.Area())));
  if (begins_group) canvas_.BeginGroup();
  if (!canvas_.Clip().IsEmpty()) PaintChildren(node, to_pixels, alpha);
  if (begins_group) canvas_.EndGroup();
  canvas_.SetClip(outer_clip);
}

void Painter::PaintChildren(const Node& node, const Transform& to_pixels, float alpha) {
  const Rect clip = canvas_.Clip();
  const float zoom = std::max(Span(to_pixels.x_axis), Span(to_pixels.y_axis));
  const std::vector<Node*>& children = node.DrawOrder();
  const ChildStrips* strips = node.Strips();
  if (const auto* near = strips ? strips->Near(to_pixels, clip, kSlackPixels) : nullptr) {
    // A crowd that keeps still: only those near the clip are visited.
    for (std::size_t i = 0; i < near->size(); ++i) {
      if (i + kLookAhead < near->size()) {
        __builtin_prefetch(&children[(*near)[i + kLookAhead]]->local_);
      }
      PaintChild(*children[(*near)[i]], to_pixels, alpha, zoom, clip);
    }
    return;
  }
  for (std::size_t i = 0; i < children.size(); ++i) {
    if (i + kLookAhead < children.size()) {
      __builtin_prefetch(&children[i + kLookAhead]->local_);
      __builtin_prefetch(&children[i + kLookAhead]->children_);
    }
    PaintChild(*children[i], to_pixels, alpha, zoom, clip);
  }
}

void Painter::PaintChild(const Node& child, const Transform& to_pixels, float alpha, float zoom,
                         const Rect& clip) {
  if (!child.shown_) return;
  if (child.children_.empty() ? IsFarOutside(child, to_pixels, zoom, clip)
                              : IsOutOfReach(child, to_pixels, clip)) {
    return;
  }
  __builtin_prefetch(child.drawable_);
  Paint(child, to_pixels, alpha);
}

}  // namespace zv
