#pragma once
#include <memory>

#include "engine/assets/Resources.h"
#include "engine/base/Color.h"
#include "engine/base/Vec2.h"
#include "engine/render/PixelImage.h"

namespace eng {

/// A picture painted by the game: CPU pixels that keep what was stamped on them from frame to
/// frame (a brush trail, territory). It needs no renderer, so painting and counting work the
/// same in tests, in headless runs and in the window; an Image shows it through its picture,
/// stretched over the Image's rectangle, and the renderer uploads it only after it changed.
///
/// Coordinates are pixels with the origin at the bottom-left and y up, like the canvas; a
/// surface made one pixel per canvas unit of its Image's rectangle paints at canvas points
/// measured from the rectangle's lower-left corner.
///
///     PaintSurface paint(1000, 1600);
///     image->SetPicture(paint.AsPicture());
///     paint.StampDisc({500, 800}, 72, Palette::Red);
///     int red = paint.CountPixels(Palette::Red);
class PaintSurface {
 public:
  PaintSurface(int width, int height, Color clear = Color::Clear());

  int width() const { return pixels_->width(); }
  int height() const { return pixels_->height(); }

  /// Every pixel becomes c.
  void Clear(Color c = Color::Clear());
  /// A filled disc of colour c laid over what is there, its rim anti-aliased over one pixel.
  /// Parts outside the surface are cut off; a radius of 0 or less, or a point that is not a
  /// number, paints nothing.
  void StampDisc(Vec2 centre, float radius, Color c);
  /// The pixel at (x, y) from the bottom-left; clear outside the surface.
  Color PixelAt(int x, int y) const;
  /// How many pixels are within tolerance of c in every channel (0..1 units).
  int CountPixels(Color c, float tolerance = 0.02f) const;
  /// The share of all pixels that CountPixels finds.
  float Coverage(Color c, float tolerance = 0.02f) const;

  /// A picture for an Image that shows this surface, tinted by the Image's colour. It shares
  /// the pixels, so what is stamped later shows too.
  Picture AsPicture() const;

 private:
  uint8_t* Row(int y) { return pixels_->data() + size_t(height() - 1 - y) * size_t(width()) * 4; }
  const uint8_t* Row(int y) const { return pixels_->data() + size_t(height() - 1 - y) * size_t(width()) * 4; }

  std::shared_ptr<PixelImage> pixels_;
};

}  // namespace eng
