#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ShapePath.h"

namespace eng {

enum class ImageShape { Rect, RoundRect, Ellipse, Polygon, Picture };

/// A shape or a picture laid in the node's rectangle, in the graphic's colour: panels, bars,
/// icons, tap areas. An ellipse fills the rectangle (a square one is a circle); polygon points
/// are in the node's local space (origin at the pivot). A fill amount below 1 shows only part
/// of it, for timers and progress bars.
class Image : public Graphic {
 public:
  ImageShape shape() const { return shape_; }
  void SetRect() { shape_ = ImageShape::Rect; }
  void SetRoundRect(float radius);
  void SetEllipse() { shape_ = ImageShape::Ellipse; }
  void SetPolygon(std::vector<Vec2> localPoints);
  /// A picture of the asset registry; false (and nothing drawn) when the path names none.
  bool SetPicture(const std::string& path);
  void SetPicture(Picture picture);
  float cornerRadius() const { return radius_; }

  FillMethod fillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod m) { fillMethod_ = m; }
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount) { fillAmount_ = Clamp01(amount); }
  FillOrigin fillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(FillOrigin o) { fillOrigin_ = o; }
  bool fillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool cw) { fillClockwise_ = cw; }

  /// A line of this width around the whole shape (a bar's frame stays while its fill runs down).
  void SetOutline(float width, Color c) { outlineWidth_ = width; outlineColor_ = c; }
  /// A soft shadow under the shape: offset, blur width and colour (its alpha is the darkest part).
  void SetShadow(Vec2 offset, float softness, Color c);
  void ClearShadow() { shadowColor_ = Color::Clear(); }

  void OnDraw(DrawList& list) override;

 private:
  Path ShapeOutline() const;
  void DrawShape(DrawList& list, Color c, Vec2 offset, float grow) const;
  void DrawShadow(DrawList& list) const;
  void DrawFilled(DrawList& list, Color c) const;
  void DrawPictureFill(DrawList& list, Color c) const;

  ImageShape shape_ = ImageShape::Rect;
  float radius_ = 0;
  std::vector<Vec2> points_;
  std::shared_ptr<const Picture> picture_;  ///< a new one for every picture set, so caches see the change
  FillMethod fillMethod_ = FillMethod::None;
  float fillAmount_ = 1;
  FillOrigin fillOrigin_ = FillOrigin::Default;
  bool fillClockwise_ = true;
  float outlineWidth_ = 0;
  Color outlineColor_ = Color::Black();
  Vec2 shadowOffset_;
  float shadowSoftness_ = 0;
  Color shadowColor_ = Color::Clear();
};

}  // namespace eng
