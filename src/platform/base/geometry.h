#pragma once

#include <cmath>

#include <glm/ext/vector_float2.hpp>

namespace zv {

using Vec2 = glm::vec2;

// The design space: origin in the centre, y up, in local units.
inline constexpr Vec2 kDesignSize{1080, 1920};
inline constexpr float kLocalUnitsPerWorldUnit = 960;

inline float Length(Vec2 v) {
  return std::sqrt(v.x * v.x + v.y * v.y);
}

inline float Distance(Vec2 a, Vec2 b) {
  return Length(a - b);
}

struct Rect {
  Vec2 min{};
  Vec2 max{};

  static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.f, centre + size / 2.f}; }

  Vec2 Size() const { return max - min; }
  Vec2 Centre() const { return (min + max) / 2.f; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
  bool Overlaps(const Rect& other) const {
    return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
  }
  Rect Intersection(const Rect& other) const {
    return {Larger(min, other.min), Smaller(max, other.max)};
  }
  Rect Union(const Rect& other) const { return {Smaller(min, other.min), Larger(max, other.max)}; }
  bool operator==(const Rect&) const = default;

 private:
  static Vec2 Smaller(Vec2 a, Vec2 b) { return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y}; }
  static Vec2 Larger(Vec2 a, Vec2 b) { return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y}; }
};

// An affine map: where the two axes and the origin end up.
struct Transform {
  Vec2 x_axis{1, 0};
  Vec2 y_axis{0, 1};
  Vec2 origin{};

  Vec2 ApplyToVector(Vec2 v) const { return x_axis * v.x + y_axis * v.y; }
  Vec2 Apply(Vec2 point) const { return ApplyToVector(point) + origin; }

  // The smallest upright rectangle that holds the mapped one.
  Rect Apply(const Rect& rect) const {
    const Vec2 size = rect.Size();
    return Rect::Around(Apply(rect.Centre()),
                        {std::abs(x_axis.x) * size.x + std::abs(y_axis.x) * size.y,
                         std::abs(x_axis.y) * size.x + std::abs(y_axis.y) * size.y});
  }

  // The point that maps to `point`; zero when the map has collapsed.
  Vec2 Unapply(Vec2 point) const {
    const float determinant = x_axis.x * y_axis.y - y_axis.x * x_axis.y;
    if (determinant == 0) return {};
    const Vec2 p = point - origin;
    return Vec2{p.x * y_axis.y - p.y * y_axis.x, p.y * x_axis.x - p.x * x_axis.y} / determinant;
  }

  Transform operator*(const Transform& inner) const {
    return {ApplyToVector(inner.x_axis), ApplyToVector(inner.y_axis), Apply(inner.origin)};
  }
};

}  // namespace zv
