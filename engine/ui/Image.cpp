/*
 * Draws a shape with an optional shadow, partial fill and outline. The setters only store state,
 * which OnDraw reads to paint the shadow, then the body, then the outline on top. A partly filled
 * body is cut into polygons, except for a picture, which is clipped; the shadow and a full body go
 * through DrawShape.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"

namespace eng {
namespace {
constexpr int kShadowLayers = 4;

// Takes the path by value, so shifting a polygon's shadow leaves points_ unchanged.
Path Offset(Path p, Vec2 by) {
  for (Vec2& v : p) v += by;
  return p;
}
}  // namespace

void Image::SetRoundRect(float radius) {
  shape_ = ImageShape::RoundRect;
  radius_ = radius;
}

void Image::SetPolygon(std::vector<Vec2> localPoints) {
  shape_ = ImageShape::Polygon;
  points_ = std::move(localPoints);
}

bool Image::SetPicture(const std::string& path) {
  const Picture* p = Engine::Get().resources().LoadPicture(path);
  // A failed load also replaces the former picture and switches the shape; only the return value
  // tells the two cases apart.
  SetPicture(p ? *p : Picture{});
  return p != nullptr;
}

void Image::SetPicture(Picture picture) {
  shape_ = ImageShape::Picture;
  picture_ = picture ? std::make_shared<const Picture>(std::move(picture)) : nullptr;
}

void Image::SetShadow(Vec2 offset, float softness, Color c) {
  shadowOffset_ = offset;
  shadowSoftness_ = softness;
  shadowColor_ = c;
}

Path Image::ShapeOutline() const {
  Vec2 min = node()->rectMin(), size = node()->size();
  switch (shape_) {
    case ImageShape::RoundRect: return RoundRectPath(min, size, radius_);
    case ImageShape::Ellipse: return EllipsePath(min + size * 0.5f, size * 0.5f);
    case ImageShape::Polygon: return points_;
    default: return RectPath(min, size);
  }
}

// The whole shape, moved by offset and grown by grow on every side (shadow layers).
void Image::DrawShape(DrawList& list, Color c, Vec2 offset, float grow) const {
  Vec2 min = node()->rectMin() + offset - Vec2{grow, grow}, size = node()->size() + Vec2{grow, grow} * 2;
  switch (shape_) {
    case ImageShape::Rect: list.Rect(min, size, c); break;
    // Inner shadow layers have a negative grow: radius 3 with grow -5 would give -2, hence the
    // clamp to 0.
    case ImageShape::RoundRect: list.RoundRect(min, size, std::max(0.f, radius_ + grow), c); break;
    case ImageShape::Ellipse: list.Ellipse(min + size * 0.5f, size * 0.5f, c); break;
    case ImageShape::Polygon:
      // Polygon points are moved but not grown, and fewer than three draw nothing.
      if (points_.size() >= 3) list.Polygon(Offset(points_, offset), c);
      break;
    case ImageShape::Picture:
      list.DrawPicture(picture_, min, size, c);
      break;
  }
}

void Image::DrawShadow(DrawList& list) const {
  Color base = Faded(shadowColor_);
  if (base.a <= 0) return;
  // DrawShape cannot grow a polygon, so soft layers would all land on the same outline; one layer
  // at full alpha is drawn instead.
  if (shadowSoftness_ <= 0 || shape_ == ImageShape::Polygon || shape_ == ImageShape::Picture) {
    DrawShape(list, base, shadowOffset_, 0);
    return;
  }
  // Stacked layers, widest first, each adding a share of the alpha: a cheap blur.
  Color layer = base.WithAlpha(base.a / kShadowLayers);
  // A softness of 20 gives grows of 10, 5, 0 and -5. The middle lies under all four layers and the
  // rim under one, so the shadow thins outwards.
  for (int i = kShadowLayers; i >= 1; --i)
    DrawShape(list, layer, shadowOffset_, shadowSoftness_ * (float(i) / kShadowLayers - 0.5f));
}

void Image::DrawFilled(DrawList& list, Color c) const {
  if (shape_ == ImageShape::Picture) return DrawPictureFill(list, c);
  if (fillMethod_ == FillMethod::None || fillAmount_ >= 1) return DrawShape(list, c, {}, 0);
  for (const Path& piece : FillPieces(ShapeOutline(), node()->rectMin(), node()->size(), fillMethod_,
                                      fillAmount_, fillOrigin_, fillClockwise_))
    list.Polygon(piece, c);
}

// A picture is cut by clipping to the filled part of its box, so only straight fills apply.
void Image::DrawPictureFill(DrawList& list, Color c) const {
  if (fillMethod_ != FillMethod::Horizontal && fillMethod_ != FillMethod::Vertical) return DrawShape(list, c, {}, 0);
  if (fillAmount_ <= 0) return;
  Vec2 min = node()->rectMin(), size = node()->size(), clipMin = min, clipSize = size;
  bool horizontal = fillMethod_ == FillMethod::Horizontal;
  // A reference into clipSize, so scaling it shortens just the filled axis. This has to happen
  // before clipMin is worked out.
  float& extent = horizontal ? clipSize.x : clipSize.y;
  extent *= fillAmount_;
  // At min.x 10, width 200 and a fill of 0.25, clipSize.x is 50 and the clip starts at 160. In a
  // vertical fill clipSize.x is still the full width, so this changes nothing.
  if (fillOrigin_ == FillOrigin::Right) clipMin.x = min.x + size.x - clipSize.x;
  if (fillOrigin_ == FillOrigin::Top) clipMin.y = min.y + size.y - clipSize.y;
  list.PushClip(clipMin, clipSize);
  DrawShape(list, c, {}, 0);
  list.PopClip();
}

void Image::OnDraw(DrawList& list) {
  // An empty fill hides the shadow and the outline as well as the body.
  if (fillMethod_ != FillMethod::None && fillAmount_ <= 0) return;
  if (!list.InView(node()->rectMin(), node()->size())) return;
  DrawShadow(list);
  DrawFilled(list, DrawColor());
  if (outlineWidth_ > 0 && shape_ != ImageShape::Picture) {
    Path outline = ShapeOutline();
    if (outline.size() >= 2) list.Polyline(outline, outlineWidth_, Faded(outlineColor_), true);
  }
}

}  // namespace eng
