/*
 * Turns drawing calls into one ordered list of triangle, clip and text commands over a shared
 * vertex array. Shapes are moved to canvas space as they are recorded, pass through FillOutline or
 * StrokePath, and reach the array through Emit and Batch; text keeps its transform and alpha in
 * its command instead. Soft edges are real geometry, a rim that fades to zero alpha. The
 * transform, alpha and clip stacks apply at the moment of recording, and MarkItem has to run
 * before the vertices of its item are added.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/base/Hash.h"
#include "engine/render/PictureCache.h"
#include "engine/render/Triangulate.h"

namespace eng {
namespace {

// A miter longer than this many rim widths is cut short, so sharp corners do not grow spikes.
constexpr float kMiterLimit = 4.f;
// How far (in output pixels) a circle's chords may stray from the true curve.
constexpr float kCurveTolerancePx = 0.2f;

Color Transparent(Color c) { return c.WithAlpha(0); }

DrawList::Command MakeCommand(DrawList::Kind kind) {
  DrawList::Command cmd{};
  cmd.kind = kind;
  return cmd;
}

/// The miter direction at a corner between two unit normals, as long as the offset needs to
/// be for both edges to move by one unit.
Vec2 Miter(Vec2 n0, Vec2 n1) {
  Vec2 m = (n0 + n1) * 0.5f;
  float len2 = m.LengthSq();
  if (len2 < 1e-6f) return n0;  // the path turns back on itself
  // The average of two unit normals has the cosine of half their angle as its length, so dividing
  // by the squared length gives the miter. For (1, 0) and (0, 1), m is (0.5, 0.5), len2 is 0.5 and
  // the result is (1, 1), one unit along both normals.
  m = m * (1.f / len2);
  float len = m.Length();
  return len > kMiterLimit ? m * (kMiterLimit / len) : m;
}

Vec2 LeftNormal(Vec2 d) { return {-d.y, d.x}; }

/// The radius at which chords of `stepRad` enclose as much area as the true arc does, so a
/// circle's ink (and a painted target's coverage) does not come out a few percent short.
float AreaTrue(float radius, float stepRad) {
  // A chord triangle of radius R has area R² sin(step) / 2 and the true sector r² step / 2;
  // equating them gives this factor. With 8 chords a turn it is about 1.054. Tiny steps skip it,
  // which also avoids 0 / 0.
  return stepRad > 1e-4f ? radius * std::sqrt(stepRad / std::sin(stepRad)) : radius;
}

/// Drops points that repeat their predecessor, keeping per-point attributes in step.
template <class A, class B>
void DropRepeats(std::vector<Vec2>& pts, std::vector<A>& a, std::vector<B>& b, bool closed, float eps) {
  // Decided before compaction changes the sizes. A list of another length, such as one colour for
  // the whole path, is left alone.
  bool perA = a.size() == pts.size(), perB = b.size() == pts.size();
  size_t w = 0;
  for (size_t r = 0; r < pts.size(); ++r) {
    // The comparison is with the last point kept, not the last one read, so a run of tiny steps
    // still yields a point once it has moved more than eps.
    if (w > 0 && Vec2::Distance(pts[r], pts[w - 1]) <= eps) continue;
    pts[w] = pts[r];
    if (perA) a[w] = a[r];
    if (perB) b[w] = b[r];
    ++w;
  }
  // On a closed path the last point also precedes the first; a repeat there would leave a closing
  // edge with no direction.
  if (closed)
    while (w > 1 && Vec2::Distance(pts[w - 1], pts[0]) <= eps) --w;
  pts.resize(w);
  if (perA) a.resize(w);
  if (perB) b.resize(w);
}

// A single entry stands for every point of the path.
template <class T>
const T& At(const std::vector<T>& v, size_t i) { return v.size() == 1 ? v[0] : v[i]; }

}  // namespace

void DrawList::Reset(float unitsPerPixel) {
  verts_.clear();
  cmds_.clear();
  items_.clear();
  // The stacks start with one base entry, which the pops leave in place, because drawing reads
  // back() without checking.
  transforms_.assign(1, Affine{});
  alphas_.assign(1, 1.f);
  clips_.clear();
  view_.reset();
  unitsPerPixel_ = unitsPerPixel > 0 ? unitsPerPixel : 1;
}

void DrawList::SetView(Vec2 min, Vec2 size) { view_ = std::make_pair(min, size); }

bool DrawList::InView(Vec2 min, Vec2 size) const {
  // The innermost clip is already cut to the clips around it, so testing that one is enough. The
  // view counts only while no clip is set, and with neither everything passes.
  const std::pair<Vec2, Vec2>* area = !clips_.empty() ? &clips_.back() : view_ ? &*view_ : nullptr;
  if (!area) return true;
  const Vec2 corners[4] = {ToCanvas(min), ToCanvas(min + Vec2{size.x, 0}), ToCanvas(min + size),
                           ToCanvas(min + Vec2{0, size.y})};
  Vec2 lo = corners[0], hi = corners[0];
  for (Vec2 p : corners) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  // Half the shape's own size and a fixed rim: shadows, outlines and pictures drawn a little
  // past their box still show when only they reach into view.
  const float margin = 0.5f * std::max(hi.x - lo.x, hi.y - lo.y) + 64.f;
  const Vec2 areaMin = area->first, areaMax = area->first + area->second;
  return hi.x + margin >= areaMin.x && lo.x - margin <= areaMax.x && hi.y + margin >= areaMin.y &&
         lo.y - margin <= areaMax.y;
}

// --- state stacks

void DrawList::PushTransform(const Affine& m) { transforms_.push_back(m); }
void DrawList::PopTransform() { if (transforms_.size() > 1) transforms_.pop_back(); }
// Stores the running product, so 0.5 inside 0.5 gives 0.25 and a pop restores the earlier value
// without dividing.
void DrawList::PushAlpha(float a) { alphas_.push_back(alphas_.back() * a); }
void DrawList::PopAlpha() { if (alphas_.size() > 1) alphas_.pop_back(); }

void DrawList::PushClip(Vec2 min, Vec2 size) {
  // Clips are upright boxes on the canvas: under a rotation the clip grows to the bounds of the
  // turned corners.
  Vec2 corners[4] = {ToCanvas(min), ToCanvas(min + Vec2{size.x, 0}), ToCanvas(min + size),
                     ToCanvas(min + Vec2{0, size.y})};
  Vec2 lo = corners[0], hi = corners[0];
  for (Vec2 p : corners) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  if (!clips_.empty()) {
    auto [outerMin, outerSize] = clips_.back();
    Vec2 outerMax = outerMin + outerSize;
    lo = {std::max(lo.x, outerMin.x), std::max(lo.y, outerMin.y)};
    hi = {std::min(hi.x, outerMax.x), std::min(hi.y, outerMax.y)};
    // With an outer clip over 0 to 10 and a new one over 20 to 30, lo is 20 and hi is 10; raising
    // hi to 20 gives size 0.
    hi = {std::max(hi.x, lo.x), std::max(hi.y, lo.y)};  // disjoint: an empty clip, not a negative one
  }
  clips_.emplace_back(lo, hi - lo);
  Command cmd = MakeCommand(Kind::Clip);
  cmd.boxMin = lo;
  cmd.boxSize = hi - lo;
  cmds_.push_back(std::move(cmd));
}

void DrawList::PopClip() {
  if (clips_.empty()) return;
  clips_.pop_back();
  // Each Clip command carries the complete intersected box, so returning to an outer clip means
  // issuing that box again.
  Command cmd = MakeCommand(clips_.empty() ? Kind::Unclip : Kind::Clip);
  if (!clips_.empty()) std::tie(cmd.boxMin, cmd.boxSize) = clips_.back();
  cmds_.push_back(std::move(cmd));
}

// --- batching

DrawList::Command& DrawList::Batch(int texture, const std::shared_ptr<const PixelImage>& pixels) {
  // Only the very last command can grow. Reaching back past a clip or text command would change
  // the drawing order. The caller must append exactly as many vertices as it adds to count, and
  // use the returned reference before another command is pushed.
  if (cmds_.empty() || cmds_.back().kind != Kind::Triangles || cmds_.back().texture != texture ||
      cmds_.back().pixels != pixels) {
    Command cmd = MakeCommand(Kind::Triangles);
    cmd.first = uint32_t(verts_.size());
    cmd.texture = texture;
    cmd.pixels = pixels;
    cmds_.push_back(std::move(cmd));
  }
  return cmds_.back();
}

void DrawList::MarkItem(uint64_t identity, Vec2 lo, Vec2 hi) {
  // An item is known by the index of its first vertex. If that index has not moved since the last
  // mark, no vertices came between and the new item takes its place.
  const Item item{uint32_t(verts_.size()), identity, lo, hi};
  if (!items_.empty() && items_.back().first == item.first) items_.back() = item;  // the last one drew nothing
  else items_.push_back(item);
}

void DrawList::Emit(const Vertex& a, const Vertex& b, const Vertex& c) {
  Batch(-1).count += 3;
  verts_.insert(verts_.end(), {a, b, c});
}

int DrawList::Segments(float radius) const {
  // A chord spanning an angle s strays px * (1 - cos(s / 2)) from its arc; step solves this for
  // the tolerance. At 20 pixels, acos(0.99) gives a step of about 0.283 and so 23 segments. The
  // early return keeps px = 0 and arguments outside acos's range away from the formula.
  float px = radius / unitsPerPixel_;
  if (px <= kCurveTolerancePx) return 8;
  float step = 2 * std::acos(1 - kCurveTolerancePx / px);
  return std::clamp(int(std::ceil(2 * kPi / step)), 8, 512);
}

float DrawList::LengthScale() const {
  const Affine& m = transforms_.back();
  // The root of the area scale gives one factor for all directions: scaling by 2 and 8 yields 4.
  // Stroke widths and curve detail use it, so a stroke keeps an even width under uneven scaling.
  return std::sqrt(std::fabs(m.a * m.d - m.b * m.c));
}

// --- fills

void DrawList::FillOutline(std::vector<Vec2> pts, std::vector<Color> colours, Interior interior, Vec2 centre,
                           Color centreColour) {
  if (colours.empty()) return;
  std::vector<char> none;
  DropRepeats(pts, colours, none, true, unitsPerPixel_ * 1e-3f);
  size_t n = pts.size();
  if (n < 3) return;
  float area = SignedArea2(pts);
  if (std::fabs(area) < 1e-9f) return;
  MarkItem();
  // The negated left normals below point outward only when the area is positive, so the other
  // winding is reversed. Points 0, 1, 2, 3 become 0, 3, 2, 1, and per-point colours follow in the
  // same order to stay paired.
  if (area < 0) {
    // Keep point 0 in place: a fan from the first point still starts at it.
    std::reverse(pts.begin() + 1, pts.end());
    if (colours.size() == n) std::reverse(colours.begin() + 1, colours.end());
  }
  // The rim straddles the outline, half a pixel in and half out, so the filled area matches
  // the shape's own area and its edge is one output pixel soft.
  float half = unitsPerPixel_ * 0.5f;
  std::vector<Vertex> inner(n), outer(n);
  for (size_t i = 0; i < n; ++i) {
    Vec2 prev = pts[(i + n - 1) % n], cur = pts[i], next = pts[(i + 1) % n];
    Vec2 n0 = -LeftNormal((cur - prev).Normalized()), n1 = -LeftNormal((next - cur).Normalized());
    Vec2 m = Miter(n0, n1) * half;
    Color c = At(colours, i);
    inner[i] = {cur - m, c, {}};
    outer[i] = {cur + m, Transparent(c), {}};
  }
  switch (interior) {
    case Interior::FanFromFirst:
      for (size_t i = 1; i + 1 < n; ++i) Emit(inner[0], inner[i], inner[i + 1]);
      break;
    case Interior::FanFromCentre: {
      Vertex mid{centre, centreColour, {}};
      for (size_t i = 0; i < n; ++i) Emit(mid, inner[i], inner[(i + 1) % n]);
      break;
    }
    case Interior::EarClip: {
      // Triangulates the original outline but emits the inset points: both lists share their
      // indices, so the triangles carry over.
      auto idx = TriangulatePolygon(pts);
      for (size_t t = 0; t + 2 < idx.size(); t += 3) Emit(inner[idx[t]], inner[idx[t + 1]], inner[idx[t + 2]]);
      break;
    }
  }
  // Each edge gets two triangles joining the solid inner outline to the transparent outer one,
  // with the modulo closing the ring.
  for (size_t i = 0; i < n; ++i) {
    size_t j = (i + 1) % n;
    Emit(inner[i], inner[j], outer[j]);
    Emit(inner[i], outer[j], outer[i]);
  }
}

void DrawList::FillConvex(const std::vector<Vec2>& pts, Color c) { FillOutline(pts, {c}, Interior::FanFromFirst); }

void DrawList::FillFan(Vec2 centre, const std::vector<Vec2>& rim, Color c) {
  FillOutline(rim, {c}, Interior::FanFromCentre, centre, c);
}

namespace {
/// A rounded rectangle's outline in local space, counter-clockwise from the bottom-right corner.
std::vector<Vec2> RoundRectOutline(Vec2 min, Vec2 size, float radius, int segmentsPerTurn) {
  Vec2 max = min + size;
  // A corner can take at most half the shorter side: a 10 by 4 box asked for radius 9 gets 2. The
  // absolute values keep the limit valid for negative sizes.
  radius = std::clamp(radius, 0.f, 0.5f * std::min(std::fabs(size.x), std::fabs(size.y)));
  if (radius <= 0) return {min, {max.x, min.y}, max, {min.x, max.y}};
  int perCorner = std::max(2, segmentsPerTurn / 4);
  float bulged = AreaTrue(radius, 0.5f * kPi / float(perCorner));
  const Vec2 centres[4] = {{max.x - radius, min.y + radius}, {max.x - radius, max.y - radius},
                           {min.x + radius, max.y - radius}, {min.x + radius, min.y + radius}};
  std::vector<Vec2> out;
  out.reserve(size_t(4 * (perCorner + 1)));
  for (int c = 0; c < 4; ++c) {
    float start = -0.5f * kPi + c * 0.5f * kPi;
    for (int k = 0; k <= perCorner; ++k) {
      // The two end points keep the plain radius so that the straight sides stay on the box; only
      // the points between them are pushed out.
      bool end = k == 0 || k == perCorner;  // where the straight sides meet the corner
      out.push_back(centres[c] + Vec2::FromAngle(start + 0.5f * kPi * float(k) / float(perCorner)) * (end ? radius : bulged));
    }
  }
  return out;
}
}  // namespace

void DrawList::RoundRect(Vec2 min, Vec2 size, float radius, Color c) {
  auto local = RoundRectOutline(min, size, radius, Segments(radius * LengthScale()));
  for (auto& p : local) p = ToCanvas(p);
  FillFan(ToCanvas(min + size * 0.5f), local, Tint(c));
}

void DrawList::GradientRect(Vec2 min, Vec2 size, float radius, Color bottom, Color top) {
  auto local = RoundRectOutline(min, size, radius, Segments(radius * LengthScale()));
  std::vector<Vec2> pts(local.size());
  std::vector<Color> colours(local.size());
  for (size_t i = 0; i < local.size(); ++i) {
    // The blend follows local height, so the gradient turns with the shape. With min.y 10 and
    // size.y 40, a point at 20 gets t = 0.25. The centre vertex uses 0.5 to match.
    float t = size.y != 0 ? (local[i].y - min.y) / size.y : 0;
    pts[i] = ToCanvas(local[i]);
    colours[i] = Tint(Color::Lerp(bottom, top, t));
  }
  FillOutline(std::move(pts), std::move(colours), Interior::FanFromCentre, ToCanvas(min + size * 0.5f),
              Tint(Color::Lerp(bottom, top, 0.5f)));
}

void DrawList::Ellipse(Vec2 centre, Vec2 radii, Color c) {
  const Affine& m = transforms_.back();
  Vec2 s = m.Scale();
  // The larger scaled radius sets the detail, as one count of segments has to serve both axes.
  int n = Segments(std::max(std::fabs(radii.x) * s.x, std::fabs(radii.y) * s.y));
  std::vector<Vec2> rim(static_cast<size_t>(n));
  Vec2 r{AreaTrue(radii.x, 2 * kPi / float(n)), AreaTrue(radii.y, 2 * kPi / float(n))};
  for (int i = 0; i < n; ++i) rim[size_t(i)] = ToCanvas(centre + Vec2::FromAngle(2 * kPi * float(i) / float(n)) * r);
  FillFan(ToCanvas(centre), rim, Tint(c));
}

void DrawList::Pie(Vec2 centre, float radius, float startRad, float endRad, Color c) {
  float sweep = endRad - startRad;
  // A full turn drawn as a pie would have two straight sides on the same radius, each with its own
  // fading rim across the disc.
  if (std::fabs(sweep) >= 2 * kPi - 1e-4f) return Circle(centre, radius, c);
  // Takes the sweep's share of a full circle's segments: a quarter of 23 is 5.75, rounded up to 6.
  int n = std::max(2, int(std::ceil(float(Segments(radius * LengthScale())) * std::fabs(sweep) / (2 * kPi))));
  std::vector<Vec2> pts{ToCanvas(centre)};
  float bulged = AreaTrue(radius, std::fabs(sweep) / float(n));
  for (int i = 0; i <= n; ++i)
    pts.push_back(ToCanvas(centre + Vec2::FromAngle(startRad + sweep * float(i) / float(n)) * (i == 0 || i == n ? radius : bulged)));
  // Star-shaped around the centre, so a fan from it covers any sweep.
  FillOutline(std::move(pts), {Tint(c)}, Interior::FanFromFirst);
}

void DrawList::Polygon(const std::vector<Vec2>& points, Color c) {
  std::vector<Vec2> pts(points.size());
  for (size_t i = 0; i < points.size(); ++i) pts[i] = ToCanvas(points[i]);
  // Convex here means that the corners all turn the same way; nearly straight ones have no say.
  // The first corner turning against the others ends the scan and selects ear clipping, because a
  // fan from one point could spill over a dent.
  bool convex = true;
  float sign = 0;
  for (size_t i = 0, n = pts.size(); i < n && convex; ++i) {
    float cr = Vec2::Cross(pts[(i + 1) % n] - pts[i], pts[(i + 2) % n] - pts[(i + 1) % n]);
    if (std::fabs(cr) < 1e-9f) continue;
    if (sign == 0) sign = cr;
    convex = (cr > 0) == (sign > 0);
  }
  if (convex) return FillConvex(pts, Tint(c));
  FillOutline(std::move(pts), {Tint(c)}, Interior::EarClip);
}

// --- strokes

void DrawList::Line(Vec2 a, Vec2 b, float width, Color c, bool roundCaps) {
  Stroke({a, b}, width, c, false, roundCaps);
}

void DrawList::Polyline(const std::vector<Vec2>& points, float width, Color c, bool closed) {
  Stroke(points, width, c, closed, true);
}

void DrawList::Stroke(const std::vector<Vec2>& pts, float width, Color c, bool closed, bool roundCaps) {
  std::vector<Vec2> canvas(pts.size());
  for (size_t i = 0; i < pts.size(); ++i) canvas[i] = ToCanvas(pts[i]);
  // The points are already in canvas units, so the width has to be scaled separately.
  StrokePath(std::move(canvas), {width * LengthScale()}, {Tint(c)}, closed, roundCaps);
}

void DrawList::Trail(const std::vector<Vec2>& points, float startWidth, float endWidth, Color start, Color end) {
  size_t n = points.size();
  if (n < 2) return;
  std::vector<float> along(n, 0.f);
  for (size_t i = 1; i < n; ++i) along[i] = along[i - 1] + Vec2::Distance(points[i - 1], points[i]);
  float total = along.back();
  std::vector<Vec2> pts(n);
  std::vector<float> widths(n);
  std::vector<Color> colours(n);
  float scale = LengthScale();
  for (size_t i = 0; i < n; ++i) {
    // Width and colour follow distance, not point count: points at 0, 1 and 10 get t = 0, 0.1 and
    // 1. When the path has no length the index is used, avoiding a division by zero.
    float t = total > 0 ? along[i] / total : float(i) / float(n - 1);
    pts[i] = ToCanvas(points[i]);
    widths[i] = Lerp(startWidth, endWidth, t) * scale;
    colours[i] = Tint(Color::Lerp(start, end, t));
  }
  StrokePath(std::move(pts), std::move(widths), std::move(colours), false, true);
}

void DrawList::Arc(Vec2 centre, float radius, float thickness, float startRad, float endRad, Color c) {
  float sweep = endRad - startRad;
  bool full = std::fabs(sweep) >= 2 * kPi - 1e-4f;
  // Detail is chosen for the outer edge of the band, where the chords stray furthest.
  int n = Segments((radius + 0.5f * thickness) * LengthScale());
  if (!full) n = std::max(2, int(std::ceil(float(n) * std::fabs(sweep) / (2 * kPi))));
  std::vector<Vec2> pts;
  pts.reserve(size_t(n) + 1);
  // An open arc of n segments needs n + 1 points; a full ring needs n, since the closed stroke
  // joins the last to the first.
  for (int i = 0; i < (full ? n : n + 1); ++i)
    pts.push_back(centre + Vec2::FromAngle(startRad + (full ? 2 * kPi : sweep) * float(i) / float(n)) * radius);
  Stroke(pts, thickness, c, full, false);
}

void DrawList::RoundCap(Vec2 p, Vec2 side, Vec2 outward, float core, float outer, Color c) {
  int n = std::max(2, Segments(outer) / 2);
  Vertex centre{p, c, {}};
  Vertex prevIn{p + side * core, c, {}}, prevOut{p + side * outer, Transparent(c), {}};
  // The last point meets the stroke's side exactly; the ones between bulge to keep the area.
  float bulge = AreaTrue(1, kPi / float(n));
  for (int k = 1; k <= n; ++k) {
    float phi = kPi * float(k) / float(n), f = k == n ? 1 : bulge;
    // Sweeps half a turn from side through outward to -side. Both must be unit vectors at right
    // angles for the cap to be round and meet the stroke.
    Vec2 dir = side * std::cos(phi) + outward * std::sin(phi);
    Vertex in{p + dir * (core * f), c, {}}, out{p + dir * (outer * f), Transparent(c), {}};
    // With no solid core these triangles would have no area; the fading ring alone makes the cap.
    if (core > 0) Emit(centre, prevIn, in);
    Emit(prevIn, in, out);
    Emit(prevIn, out, prevOut);
    prevIn = in;
    prevOut = out;
  }
}

void DrawList::StrokePath(std::vector<Vec2> pts, std::vector<float> widths, std::vector<Color> colours,
                          bool closed, bool roundCaps) {
  if (pts.empty() || widths.empty() || colours.empty()) return;
  float feather = unitsPerPixel_, half = 0.5f * feather;
  DropRepeats(pts, widths, colours, closed, feather * 1e-3f);
  size_t n = pts.size();
  MarkItem();
  // Two points cannot enclose anything, and closing them would draw the same segment twice.
  if (closed && n < 3) closed = false;

  // A stroke thinner than a pixel is drawn one pixel wide and fainter, so it neither
  // vanishes nor flickers as it moves.
  std::vector<float> core(n), outer(n);
  std::vector<Color> solid(n);
  for (size_t i = 0; i < n; ++i) {
    float w = std::max(0.f, At(widths, i));
    Color c = At(colours, i);
    if (w < feather) {
      // With a feather of 1, a width of 0.25 becomes a width of 1 at a quarter of its alpha, which
      // keeps the same amount of ink.
      c = c.WithAlpha(c.a * w / feather);
      w = feather;
    }
    // The fade straddles the true edge. Width 3 with a feather of 1 gives core 1 and outer 2,
    // reaching half strength at 1.5.
    core[i] = 0.5f * w - half;
    outer[i] = 0.5f * w + half;
    solid[i] = c;
  }
  if (n == 1) {
    // A path reduced to one point has no direction, so two opposite half discs make a dot. Without
    // round caps it draws nothing.
    if (roundCaps) {
      RoundCap(pts[0], {0, 1}, {1, 0}, core[0], outer[0], solid[0]);
      RoundCap(pts[0], {0, -1}, {-1, 0}, core[0], outer[0], solid[0]);
    }
    return;
  }

  size_t segs = closed ? n : n - 1;
  std::vector<Vec2> normal(segs);
  // DropRepeats has removed zero-length edges, so each segment has a direction to normalize.
  for (size_t s = 0; s < segs; ++s) normal[s] = LeftNormal((pts[(s + 1) % n] - pts[s]).Normalized());
  struct Section { Vertex l0, l1, r1, r0; };
  std::vector<Section> sec(n);
  for (size_t i = 0; i < n; ++i) {
    Vec2 m;
    // On a closed path point 0 joins the last segment to the first, hence the wrap; open ends have
    // one neighbour and use its normal unmitered.
    if (closed) m = Miter(normal[(i + segs - 1) % segs], normal[i]);
    else if (i == 0) m = normal[0];
    else if (i == n - 1) m = normal[segs - 1];
    else m = Miter(normal[i - 1], normal[i]);
    Color c = solid[i], t = Transparent(solid[i]);
    sec[i] = {{pts[i] + m * outer[i], t, {}}, {pts[i] + m * core[i], c, {}},
              {pts[i] - m * core[i], c, {}}, {pts[i] - m * outer[i], t, {}}};
  }
  if (!closed && !roundCaps) {
    // Square ends get a rim of their own: pull the solid part in and push the rim out.
    auto squareEnd = [&](Section& s, Vec2 outward) {
      s.l0.pos += outward * half;
      s.r0.pos += outward * half;
      s.l1.pos -= outward * half;
      s.r1.pos -= outward * half;
      Emit(s.l1, s.r1, s.r0);
      Emit(s.l1, s.r0, s.l0);
    };
    Vec2 d0 = (pts[1] - pts[0]).Normalized(), d1 = (pts[n - 1] - pts[n - 2]).Normalized();
    // The square ends move the sections themselves, so this must come before the loop that builds
    // the body from them.
    squareEnd(sec[0], -d0);
    squareEnd(sec[n - 1], d1);
  }
  for (size_t s = 0; s < segs; ++s) {
    const Section &a = sec[s], &b = sec[(s + 1) % n];
    // Each segment is three strips of two triangles: left rim, solid core, right rim.
    Emit(a.l0, a.l1, b.l1);
    Emit(a.l0, b.l1, b.l0);
    Emit(a.l1, a.r1, b.r1);
    Emit(a.l1, b.r1, b.l1);
    Emit(a.r1, a.r0, b.r0);
    Emit(a.r1, b.r0, b.r1);
  }
  if (!closed && roundCaps) {
    Vec2 d0 = (pts[1] - pts[0]).Normalized(), d1 = (pts[n - 1] - pts[n - 2]).Normalized();
    // The caps reuse the end segments' normals, so their first and last points fall on the corners
    // of the end sections. The far cap takes the opposite side to sweep in the same direction.
    RoundCap(pts[0], normal[0], -d0, core[0], outer[0], solid[0]);
    RoundCap(pts[n - 1], -normal[segs - 1], d1, core[n - 1], outer[n - 1], solid[n - 1]);
  }
}

// --- raw triangles and text

void DrawList::Triangles(const std::vector<Vertex>& verts, int texture) {
  // Leftover vertices that do not complete a triangle are ignored: 7 become 6.
  size_t whole = verts.size() / 3 * 3;
  if (whole == 0) return;
  MarkItem();
  // Batch must run before the vertices are appended, as a new command takes the current vertex
  // count as its start.
  Batch(texture).count += uint32_t(whole);
  for (size_t i = 0; i < whole; ++i) verts_.push_back({ToCanvas(verts[i].pos), Tint(verts[i].color), verts[i].uv});
}

void DrawList::Pixels(std::shared_ptr<const PixelImage> image, Vec2 min, Vec2 size, Color tint) {
  if (!image) return;
  const Color c = Tint(tint);
  const Vec2 max = min + size;
  const Vertex v00{ToCanvas(min), c, {0, 0}}, v10{ToCanvas({max.x, min.y}), c, {1, 0}};
  const Vertex v11{ToCanvas(max), c, {1, 1}}, v01{ToCanvas({min.x, max.y}), c, {0, 1}};
  MarkItem();
  Batch(-1, image).count += 6;
  verts_.insert(verts_.end(), {v00, v10, v11, v00, v11, v01});
}

void DrawList::DrawPicture(const std::shared_ptr<const PictureDraw>& picture, Vec2 min, Vec2 size, Color tint) {
  const float alpha = tint.a * alphas_.back();
  if (!picture || !*picture || alpha <= 0) return;  // nothing of it would show
  const Affine& m = transforms_.back();
  const PictureCache::Mesh* mesh = pictures_ ? pictures_->Find(picture, m.Scale(), size, tint, unitsPerPixel_) : nullptr;
  if (!mesh) return (*picture)(*this, min, size, tint);
  // From the mesh's space (scaled, box corner at the origin) to this box in the current space.
  const Affine place = m * Affine{size.x / (mesh->size.x * mesh->scale.x), 0, 0,
                                  size.y / (mesh->size.y * mesh->scale.y), min.x, min.y};
  Replay(*mesh, place, alpha);
}

void DrawList::Replay(const PictureMesh& mesh, const Affine& place, float alpha) {
  // The mesh's content, its placement and alpha together identify the item, so an unchanged replay
  // gets the same identity without its vertices being hashed. Setting the low bit below keeps the
  // value from being zero.
  uint64_t identity = mesh.content;
  HashMix(identity, place);
  HashMix(identity, alpha);
  Vec2 lo = place.Apply(mesh.lo), hi = lo;
  for (Vec2 corner : {Vec2{mesh.hi.x, mesh.lo.y}, mesh.hi, Vec2{mesh.lo.x, mesh.hi.y}}) {
    const Vec2 p = place.Apply(corner);
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  MarkItem(identity | 1, lo, hi);
  const DrawList& recorded = mesh.list;
  for (const Command& cmd : recorded.cmds_) {
    if (cmd.kind == Kind::Text) {
      Command text = cmd;
      // The recorded transform applies first and the placement after it, so the order of this
      // product matters.
      text.transform = place * cmd.transform;
      text.alpha = cmd.alpha * alpha;
      cmds_.push_back(std::move(text));
      continue;
    }
    // Recorded runs go through Batch again because their start indices refer to the other list's
    // vertices; a run may also join the batch before it.
    Batch(cmd.texture, cmd.pixels).count += cmd.count;
    for (uint32_t i = cmd.first, end = cmd.first + cmd.count; i < end; ++i) {
      const Vertex& v = recorded.verts_[i];
      verts_.push_back({place.Apply(v.pos), v.color.WithAlpha(v.color.a * alpha), v.uv});
    }
  }
}

void DrawList::Text(const std::string& utf8, Vec2 boxMin, Vec2 boxSize, const TextStyle& style) {
  if (utf8.empty() || alphas_.back() <= 0) return;
  Command cmd = MakeCommand(Kind::Text);
  cmd.text = utf8;
  cmd.style = style;
  // The transform and alpha are copied now, since the stacks will have changed by the time the
  // command is read.
  cmd.transform = transforms_.back();
  cmd.boxMin = boxMin;
  cmd.boxSize = boxSize;
  cmd.alpha = alphas_.back();
  cmds_.push_back(std::move(cmd));
}

}  // namespace eng
