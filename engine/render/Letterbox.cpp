/*
 * Maps between output pixels and canvas units with one uniform scale, an offset and a flipped y
 * axis.
 */
#include "engine/render/Letterbox.h"

#include <algorithm>
#include <cmath>


namespace eng {

// An output of 1000 by 1000 and a canvas of 500 by 1000 give scale min(2, 1) = 1 and offsets 250
// and 0. Clamping the output to 1 keeps a zero-sized window from producing a zero scale, by which
// PixelToCanvas divides.
Letterbox Letterbox::Fit(int outputW, int outputH, Vec2 canvas) {
  Letterbox lb;
  float w = float(std::max(outputW, 1)), h = float(std::max(outputH, 1));
  lb.canvasW = canvas.x;
  lb.canvasH = canvas.y;
  lb.scale = std::min(w / lb.canvasW, h / lb.canvasH);
  lb.offsetX = 0.5f * (w - lb.canvasW * lb.scale);
  lb.offsetY = 0.5f * (h - lb.canvasH * lb.scale);
  return lb;
}

Letterbox Letterbox::Identity(int width, int height) {
  Letterbox lb;
  lb.canvasW = float(std::max(width, 1));
  lb.canvasH = float(std::max(height, 1));
  return lb;
}

Vec2 Letterbox::PixelToCanvas(Vec2 px) const {
  return {(px.x - offsetX) / scale, canvasH - (px.y - offsetY) / scale};
}

Letterbox::PixelRect Letterbox::ToPixels(Vec2 min, Vec2 size) const {
  // Rounding both edges (not the size) lets neighbouring rectangles tile without gaps.
  Vec2 topLeft = CanvasToPixel({min.x, min.y + size.y}), bottomRight = CanvasToPixel({min.x + size.x, min.y});
  int x0 = int(std::lround(topLeft.x)), y0 = int(std::lround(topLeft.y));
  int x1 = int(std::lround(bottomRight.x)), y1 = int(std::lround(bottomRight.y));
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

}  // namespace eng
