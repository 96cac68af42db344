#pragma once
#include "engine/base/Vec2.h"

namespace eng {

/// Where the portrait design canvas sits in an output of some pixel size: scaled to fit,
/// centred, with bars on the two sides that are left over. Pixels have their origin at the
/// top-left with y down; the canvas at the bottom-left with y up.
struct Letterbox {
  float scale = 1;                 ///< output pixels per canvas unit
  float offsetX = 0, offsetY = 0;  ///< top-left corner of the canvas, in output pixels
  float canvasW = 1, canvasH = 1;  ///< the size of what is mapped, in its own units

  static Letterbox Fit(int outputW, int outputH, Vec2 canvas);
  /// A pixel-for-pixel mapping for a render target of this size (its units are its pixels).
  static Letterbox Identity(int width, int height);

  Vec2 PixelToCanvas(Vec2 px) const;
  Vec2 CanvasToPixel(Vec2 c) const { return {offsetX + c.x * scale, offsetY + (canvasH - c.y) * scale}; }
  float UnitsPerPixel() const { return 1.f / scale; }

  /// A rectangle in whole output pixels.
  struct PixelRect { int x = 0, y = 0, w = 0, h = 0; };
  /// The output pixels covered by a canvas rectangle (min corner and size, canvas space).
  PixelRect ToPixels(Vec2 min, Vec2 size) const;
  /// The canvas's own rectangle in output pixels.
  PixelRect View() const { return ToPixels({0, 0}, {canvasW, canvasH}); }
};

}  // namespace eng
