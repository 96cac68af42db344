#pragma once
#include <cmath>
#include <initializer_list>
#include <vector>

#include "engine/base/Vec2.h"

namespace dp {

/// The box a picture is drawn into, addressed by fractions of its size, so a drawing is
/// written once and fits any size: box(0.5f, 1) is the middle of the top edge.
struct PictureBox {
  eng::Vec2 min, size;
  eng::Vec2 operator()(float fx, float fy) const { return min + eng::Vec2{size.x * fx, size.y * fy}; }
  float W(float f) const { return size.x * f; }
  float H(float f) const { return size.y * f; }

  /// The corners of a polygon given as fractions of the box, in order.
  std::vector<eng::Vec2> Points(std::initializer_list<eng::Vec2> fractions) const {
    std::vector<eng::Vec2> out;
    for (eng::Vec2 f : fractions) out.push_back((*this)(f.x, f.y));
    return out;
  }
  /// The corners of a star with its first point straight up, round a centre given as fractions
  /// of the box; the radii are fractions of the box too.
  std::vector<eng::Vec2> Star(eng::Vec2 centre, float outer, float inner, int points) const {
    std::vector<eng::Vec2> out;
    for (int k = 0; k < points * 2; ++k) {
      const float a = eng::kPi / 2 + eng::kPi * float(k) / float(points);
      const float r = k % 2 == 0 ? outer : inner;
      out.push_back((*this)(centre.x + r * std::cos(a), centre.y + r * std::sin(a)));
    }
    return out;
  }
};

}  // namespace dp
