/*
 * Paints into a CPU buffer of four bytes per pixel and counts colours in it. Clear and StampDisc
 * write the bytes and then call Touch; the queries only read. Memory starts with the top row, and
 * Row flips y so that callers can count from the bottom.
 */
#include "engine/ui/PaintSurface.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/DrawList.h"

namespace eng {
namespace {

uint8_t Channel(float v) { return uint8_t(std::lround(Clamp01(v) * 255.f)); }

std::array<uint8_t, 4> Bytes(Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

/// Non-premultiplied "over": c with coverage k laid on the pixel p.
void Blend(uint8_t* p, Color c, float k) {
  // Stored colours are not multiplied by alpha, so the weighted sum is divided by the resulting
  // alpha. Opaque red at half coverage on a clear pixel gives 0.5 / 0.5, full red, with alpha 128.
  const float sa = Clamp01(c.a * k);
  if (sa <= 0) return;
  const float da = p[3] / 255.f;
  const float oa = sa + da * (1 - sa);
  const float src[3] = {c.r, c.g, c.b};
  for (int i = 0; i < 3; ++i) p[i] = Channel((src[i] * sa + p[i] / 255.f * da * (1 - sa)) / oa);
  p[3] = Channel(oa);
}

}  // namespace

PaintSurface::PaintSurface(int width, int height, Color clear)
    : pixels_(std::make_shared<PixelImage>(width, height)) {
  Clear(clear);
}

void PaintSurface::Clear(Color c) {
  const auto px = Bytes(c);
  uint8_t* d = pixels_->data();
  const size_t n = size_t(width()) * size_t(height());
  for (size_t i = 0; i < n; ++i) std::copy(px.begin(), px.end(), d + i * 4);
  pixels_->Touch();
}

void PaintSurface::StampDisc(Vec2 centre, float radius, Color c) {
  // Written as a negation so that a NaN radius is refused too.
  if (!(radius > 0) || !std::isfinite(centre.x) || !std::isfinite(centre.y) || !std::isfinite(radius)) return;
  // Pixel (x, y) covers [x, x + 1) x [y, y + 1); its centre decides its coverage.
  const int x0 = std::max(0, int(std::floor(centre.x - radius - 1)));
  const int x1 = std::min(width() - 1, int(std::ceil(centre.x + radius + 1)));
  const int y0 = std::max(0, int(std::floor(centre.y - radius - 1)));
  const int y1 = std::min(height() - 1, int(std::ceil(centre.y + radius + 1)));
  if (x0 > x1 || y0 > y1) return;
  for (int y = y0; y <= y1; ++y) {
    uint8_t* row = Row(y);
    const float dy = float(y) + 0.5f - centre.y;
    for (int x = x0; x <= x1; ++x) {
      const float dx = float(x) + 0.5f - centre.x;
      // For radius 10, a pixel centre 9.5 away is fully covered, one 10 away half, and one 10.5
      // away not at all.
      const float k = Clamp01(radius + 0.5f - std::sqrt(dx * dx + dy * dy));
      if (k > 0) Blend(row + size_t(x) * 4, c, k);
    }
  }
  pixels_->Touch();
}

Color PaintSurface::PixelAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= width() || y >= height()) return Color::Clear();
  const uint8_t* p = Row(y) + size_t(x) * 4;
  return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f};
}

int PaintSurface::CountPixels(Color c, float tolerance) const {
  const auto want = Bytes(c);
  // Compared in byte steps: the default 0.02 becomes 5.
  const int tol = int(std::lround(std::max(0.f, tolerance) * 255.f));
  const uint8_t* d = pixels_->data();
  const size_t n = size_t(width()) * size_t(height());
  int count = 0;
  for (size_t i = 0; i < n; ++i) {
    const uint8_t* p = d + i * 4;
    bool near = true;
    for (int k = 0; k < 4 && near; ++k) near = std::abs(int(p[k]) - int(want[size_t(k)])) <= tol;
    count += near;
  }
  return count;
}

float PaintSurface::Coverage(Color c, float tolerance) const {
  return float(CountPixels(c, tolerance)) / (float(width()) * float(height()));
}

Picture PaintSurface::AsPicture() const {
  // The picture captures the shared buffer, not this object, so it still works after the surface
  // is gone.
  std::shared_ptr<const PixelImage> pixels = pixels_;
  return [pixels](DrawList& list, Vec2 min, Vec2 size, Color tint) { list.Pixels(pixels, min, size, tint); };
}

}  // namespace eng
