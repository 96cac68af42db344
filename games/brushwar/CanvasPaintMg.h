#pragma once
#include <memory>
#include <optional>

#include "engine/base/Color.h"
#include "engine/base/Vec2.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/PaintSurface.h"

namespace eng {
class AudioSource;
class Image;
}  // namespace eng

namespace BrushWarGame {

/// The shared paint canvas: what the brushes stamp stays on it for the whole game. It paints
/// onto the kit's paint surface, so the paint shows in the window, headless and in screenshots.
class CanvasPaintMg : public eng::Component {
 public:
  eng::Ref<eng::Image> _paintCanvas;  ///< shows the paint
  eng::Ref<eng::AudioSource> audioSource;  ///< its clip is the painting sound
  eng::Color redColor, blueColor;
  int _screenWidth = 0, _screenHeight = 0;  ///< the canvas in canvas units

  /// A stamp of red, or of blue, at a canvas point, joined to the side's last stamp.
  void Paint(eng::Vec2 point);
  void PaintBlue(eng::Vec2 point);
  /// The side's brush was lifted: its next stamp starts a new stroke.
  void ClearLastPoint(bool isRed);
  /// The paint bucket: growing discs of the side's colour around the point.
  void DrawCircle(bool isRed, eng::Vec2 point);
  /// The side's brush radius, as a share of the canvas width.
  void UpdateRadius(bool isRed, float r = 0.072f);

  bool OnCanvas(eng::Vec2 point) const;
  const eng::PaintSurface* surface() const { return surface_.get(); }

  void Awake() override;

 private:
  void Stamp(bool isRed, eng::Vec2 point);
  void Disc(eng::Vec2 point, float radiusShare, eng::Color c);
  eng::Routine Burst(bool isRed, eng::Vec2 point);

  std::unique_ptr<eng::PaintSurface> surface_;
  std::optional<eng::Vec2> _lastPoint, _lastPoint_blue;
  float redRadius_ = 0.072f, blueRadius_ = 0.072f;
};

}  // namespace BrushWarGame
