#pragma once
#include "engine/base/Vec2.h"

namespace dp {

/// The box a picture is drawn into, addressed by fractions of its size, so a drawing is
/// written once and fits any size: box(0.5f, 1) is the middle of the top edge.
struct PictureBox {
  eng::Vec2 min, size;
  eng::Vec2 operator()(float fx, float fy) const { return min + eng::Vec2{size.x * fx, size.y * fy}; }
  float W(float f) const { return size.x * f; }
  float H(float f) const { return size.y * f; }
};

}  // namespace dp
