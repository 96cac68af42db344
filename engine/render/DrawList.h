#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <optional>
#include <vector>

#include "engine/base/Affine.h"
#include "engine/base/Color.h"
#include "engine/base/Vec2.h"
#include "engine/render/PixelImage.h"

namespace eng {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct TextStyle {
  float size = 48;  ///< font size in canvas units (cap-to-descender height of a line)
  Color color = Color::White();
  HAlign h = HAlign::Center;
  VAlign v = VAlign::Middle;
  bool bold = false;
  bool wrap = false;        ///< wrap words at the box width
  float outline = 0;        ///< outline thickness in canvas units, 0 = none
  Color outlineColor = Color::Black();
  std::string language;     ///< picks the font family ("Hindi", "Thai", "Japanese"...); empty = default
};

class DrawList;
class PictureCache;
struct PictureMesh;

/// A picture drawn by code into a box (min corner and size in the caller's space), tinted.
using PictureDraw = std::function<void(DrawList&, Vec2 min, Vec2 size, Color tint)>;

struct Vertex {
  Vec2 pos;  ///< canvas space, origin bottom-left, y up
  Color color;
  Vec2 uv;   ///< texture coordinate, used only by textured commands
};

/// One frame's drawing, in canvas space. Shapes are tessellated on the spot with a one-pixel
/// feathered rim, so edges are anti-aliased at any window size. Shape calls take coordinates
/// in the current transform's space (a node's local space while it draws).
class DrawList {
 public:
  enum class Kind { Triangles, Text, Clip, Unclip, Target };
  struct Command {
    Kind kind;
    uint32_t first = 0, count = 0;  ///< Triangles: vertex range (three per triangle)
    int texture = -1;               ///< Triangles: render-target texture id, -1 = none
    std::shared_ptr<const PixelImage> pixels;  ///< Triangles: CPU pixels to texture with instead
    std::string text;               ///< Text
    TextStyle style;
    Affine transform;               ///< Text: box space to canvas; Clip: unused
    Vec2 boxMin, boxSize;           ///< Text box (in transform space); Clip rect (canvas space)
    float alpha = 1;
  };

  /// Starts a new frame. canvasUnitsPerPixel sets the width of the anti-aliasing rim; a list
  /// drawn into a render target uses the target's pixels as its units (1).
  void Reset(float canvasUnitsPerPixel);
  float unitsPerPixel() const { return unitsPerPixel_; }
  /// Where pictures keep their tessellated meshes between frames; without one (render
  /// targets, tests) every picture is drawn afresh. It outlives the list's frames.
  void SetPictureCache(PictureCache* cache) { pictures_ = cache; }

  // --- state stacks
  void PushTransform(const Affine& m);  ///< replaces the current matrix (m is node-to-canvas)
  void PopTransform();
  const Affine& transform() const { return transforms_.back(); }
  void PushAlpha(float a);  ///< multiplies
  void PopAlpha();
  float alpha() const { return alphas_.back(); }
  /// Clips to the axis-aligned bounds of the local rectangle (as seen on the canvas).
  void PushClip(Vec2 min, Vec2 size);
  void PopClip();
  /// The visible part of the canvas (the screen); shapes beyond it and beyond the current
  /// clip are culled by the components that ask InView. Unset, nothing is culled by it.
  void SetView(Vec2 min, Vec2 size);
  /// False when the local rectangle, with a margin for shadows, outlines and art that spills
  /// a little, lies wholly outside the current clip or the view: drawing it would only make
  /// triangles nobody sees.
  bool InView(Vec2 min, Vec2 size) const;

  // --- shapes (filled, anti-aliased)
  void Rect(Vec2 min, Vec2 size, Color c) { RoundRect(min, size, 0, c); }
  void RoundRect(Vec2 min, Vec2 size, float radius, Color c);
  /// A vertical two-colour gradient (bottom colour, top colour).
  void GradientRect(Vec2 min, Vec2 size, float radius, Color bottom, Color top);
  void Circle(Vec2 centre, float radius, Color c) { Ellipse(centre, {radius, radius}, c); }
  void Ellipse(Vec2 centre, Vec2 radii, Color c);
  /// A ring or an arc of a ring; angles in radians, counter-clockwise from +x. `radius` is the
  /// middle of the band, which is `thickness` wide; the ends of an arc are cut square.
  void Arc(Vec2 centre, float radius, float thickness, float startRad, float endRad, Color c);
  void Ring(Vec2 centre, float radius, float thickness, Color c) { Arc(centre, radius, thickness, 0, 2 * kPi, c); }
  /// A pie slice (filled sector), for radial fills.
  void Pie(Vec2 centre, float radius, float startRad, float endRad, Color c);
  /// A simple polygon (convex or not, no self-intersections), points in order.
  void Polygon(const std::vector<Vec2>& points, Color c);
  void Line(Vec2 a, Vec2 b, float width, Color c, bool roundCaps = true);
  void Polyline(const std::vector<Vec2>& points, float width, Color c, bool closed = false);
  /// A trail: a polyline whose width and colour fade from its first point to its last.
  void Trail(const std::vector<Vec2>& points, float startWidth, float endWidth, Color start, Color end);
  /// Raw triangles (three vertices each) in the current transform's space. With a render
  /// target's texture id, uv (0,0) is the target's bottom-left corner and (1,1) its top-right.
  void Triangles(const std::vector<Vertex>& verts, int texture = -1);
  /// CPU pixels stretched over a rectangle of the current transform's space, tinted.
  void Pixels(std::shared_ptr<const PixelImage> image, Vec2 min, Vec2 size, Color tint = Color::White());

  /// A picture in a box of the current transform's space. With a picture cache the picture
  /// is tessellated once per output size and its mesh copied into place, so the picture must
  /// draw the same for the same box and tint (state it shows belongs in a new picture).
  void DrawPicture(const std::shared_ptr<const PictureDraw>& picture, Vec2 min, Vec2 size, Color tint);

  // --- text
  /// Text laid out in a box of the current transform's space (the renderer shapes and draws it).
  void Text(const std::string& utf8, Vec2 boxMin, Vec2 boxSize, const TextStyle& style);

  const std::vector<Vertex>& vertices() const { return verts_; }
  const std::vector<Command>& commands() const { return cmds_; }
  /// Where a shape's or a cached picture's vertices begin in vertices(): a renderer that
  /// repaints only what changed compares frames item by item (commands end items too). A
  /// cached picture also says what it is, its mesh's content placed and faded, and the canvas
  /// box its triangles lie in, so such a renderer need not read its vertices.
  struct Item {
    uint32_t first = 0;
    uint64_t identity = 0;  ///< 0: none, the vertices tell
    Vec2 lo, hi;            ///< with an identity: the canvas box holding its triangles
  };
  const std::vector<Item>& items() const { return items_; }

 private:
  void Emit(const Vertex& a, const Vertex& b, const Vertex& c);
  void MarkItem(uint64_t identity = 0, Vec2 lo = {}, Vec2 hi = {});
  void FillConvex(const std::vector<Vec2>& pts, Color c);   ///< canvas-space points
  void FillFan(Vec2 centre, const std::vector<Vec2>& rim, Color c);
  void Stroke(const std::vector<Vec2>& pts, float width, Color c, bool closed, bool roundCaps);
  Color Tint(Color c) const { return c.WithAlpha(c.a * alphas_.back()); }
  Vec2 ToCanvas(Vec2 p) const { return transforms_.back().Apply(p); }
  Command& Batch(int texture, const std::shared_ptr<const PixelImage>& pixels = nullptr);
  /// Appends a cached picture's triangles and text, mapped by `place` and faded by `alpha`.
  void Replay(const PictureMesh& mesh, const Affine& place, float alpha);

  enum class Interior { FanFromFirst, FanFromCentre, EarClip };
  /// Fills a closed canvas-space outline and feathers its edge. `colours` holds one colour per
  /// point, or a single one; both are already tinted.
  void FillOutline(std::vector<Vec2> pts, std::vector<Color> colours, Interior interior,
                   Vec2 centre = {}, Color centreColour = {});
  /// Strokes a canvas-space path whose width (canvas units) and colour may change per point.
  void StrokePath(std::vector<Vec2> pts, std::vector<float> widths, std::vector<Color> colours,
                  bool closed, bool roundCaps);
  void RoundCap(Vec2 p, Vec2 side, Vec2 outward, float core, float outer, Color c);
  /// Segments for a full turn of a circle this big (canvas units) on the output.
  int Segments(float radius) const;
  /// The factor by which the current transform scales lengths.
  float LengthScale() const;

  std::vector<Vertex> verts_;
  std::vector<Command> cmds_;
  std::vector<Item> items_;
  std::vector<Affine> transforms_{Affine{}};
  std::vector<float> alphas_{1.f};
  std::vector<std::pair<Vec2, Vec2>> clips_;
  std::optional<std::pair<Vec2, Vec2>> view_;
  float unitsPerPixel_ = 1;
  PictureCache* pictures_ = nullptr;
};

}  // namespace eng
