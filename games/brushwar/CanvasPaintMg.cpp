/*
 * Turns brush positions into paint on one surface shared by both sides. Paint and PaintBlue go
 * through Stamp, which joins a stroke to the side's last point, while DrawCircle runs a timed
 * burst that leaves those points alone; both end in Disc, which converts to paint pixels. Until
 * Awake has made the surface, stamps and bursts are ignored.
 */
#include "games/brushwar/CanvasPaintMg.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/PaintSurface.h"
#include "games/brushwar/BrushWarTuning.h"

namespace BrushWarGame {

void CanvasPaintMg::Awake() {
  // Canvas sizes are whole units, halves to even.
  _screenWidth = int(std::nearbyint(node()->size().x));
  _screenHeight = int(std::nearbyint(node()->size().y));
  const float scale = kTuning.PaintScale;
  // A canvas of 1040 by 2080 at scale 0.5 gives 520 by 1040 pixels; the minimum of 1 avoids an
  // empty surface.
  surface_ = std::make_unique<eng::PaintSurface>(std::max(1, int(std::nearbyint(float(_screenWidth) * scale))),
                                                 std::max(1, int(std::nearbyint(float(_screenHeight) * scale))));
  if (_paintCanvas) _paintCanvas->SetPicture(surface_->AsPicture());
  redRadius_ = blueRadius_ = kTuning.Radius;
}

bool CanvasPaintMg::OnCanvas(eng::Vec2 p) const {
  return p.x >= 0 && p.y >= 0 && p.x <= float(_screenWidth) && p.y <= float(_screenHeight);
}

void CanvasPaintMg::Paint(eng::Vec2 point) { Stamp(true, point); }
void CanvasPaintMg::PaintBlue(eng::Vec2 point) { Stamp(false, point); }

void CanvasPaintMg::ClearLastPoint(bool isRed) { (isRed ? _lastPoint : _lastPoint_blue).reset(); }

void CanvasPaintMg::UpdateRadius(bool isRed, float r) { (isRed ? redRadius_ : blueRadius_) = r; }

// A share of 0.072 becomes 0.072 * 1040 * 0.5, about 37 pixels.
void CanvasPaintMg::Disc(eng::Vec2 point, float radiusShare, eng::Color c) {
  const float scale = kTuning.PaintScale;
  surface_->StampDisc(point * scale, radiusShare * float(_screenWidth) * scale, c);
}

void CanvasPaintMg::Stamp(bool isRed, eng::Vec2 point) {
  if (!surface_ || !OnCanvas(point)) return;
  auto& last = isRed ? _lastPoint : _lastPoint_blue;
  const float radius = isRed ? redRadius_ : blueRadius_;
  const eng::Color c = isRed ? redColor : blueColor;
  // A stroke is stamped every _brushLerpSize along the way from the last stamp, so a fast brush
  // (or a long frame) leaves no gaps and a slow one does not stamp the same spot again.
  if (last) {
    const eng::Vec2 step = point - *last;
    // A step of 100 gives n = 3, so discs land about 33 apart. Below 30 the return leaves the last
    // point alone, letting short moves add up.
    const int n = int(step.Length() / kTuning._brushLerpSize);
    if (n == 0) return;
    for (int i = 1; i < n; ++i) Disc(*last + step * (float(i) / float(n)), radius, c);
  }
  Disc(point, radius, c);
  last = point;
  if (audioSource && !audioSource->isPlaying()) audioSource->Play();
}

void CanvasPaintMg::DrawCircle(bool isRed, eng::Vec2 point) {
  if (!surface_ || !OnCanvas(point)) return;
  StartRoutine(Burst(isRed, point));
}

eng::Routine CanvasPaintMg::Burst(bool isRed, eng::Vec2 point) {
  const auto& t = kTuning;
  // Rounding guards against a float quotient just under 8; nine discs follow, from 0.05 to 0.45.
  const int steps = int(std::lround((t.BurstTo - t.BurstFrom) / t.BurstStep));
  for (int i = 0; i <= steps; ++i) {
    Disc(point, t.BurstFrom + float(i) * t.BurstStep, isRed ? redColor : blueColor);
    co_await eng::WaitSeconds{t.BurstEvery};
  }
}

}  // namespace BrushWarGame
