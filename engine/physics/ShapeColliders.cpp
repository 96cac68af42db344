// The concrete shapes: box, circle, polygon and edge chain.
#include <array>

#include "engine/base/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ConvexSplit.h"
#include "engine/physics/Box2dGlue.h"
#include "engine/scene/Node.h"

namespace eng {

namespace {

/// A convex piece as Box2D takes it, or false when it is too small or thin to keep: Box2D
/// welds corners closer than its slop and would turn what is left into a stand-in box.
bool MakePolygon(const std::vector<b2Vec2>& corners, b2PolygonShape& out) {
  // Each corner is compared with all the corners kept so far, not just the previous one, so the
  // first of a close group stays. At 100 canvas units to a physics unit, the default slop of 0.005
  // is half a canvas unit.
  std::vector<b2Vec2> pts;
  for (const b2Vec2& p : corners) {
    bool close = false;
    for (const b2Vec2& q : pts) close = close || b2DistanceSquared(p, q) < b2_linearSlop * b2_linearSlop;
    if (!close) pts.push_back(p);
  }
  if (pts.size() < 3) return false;
  // The cross products add up to twice the signed area. Its sign depends on the winding, hence the
  // fabs: a mirrored outline counts as much as a plain one.
  float area2 = 0;
  for (size_t i = 0; i < pts.size(); ++i) area2 += b2Cross(pts[i], pts[(i + 1) % pts.size()]);
  if (std::fabs(area2) < b2_linearSlop * b2_linearSlop) return false;
  if (pts.size() > size_t(b2_maxPolygonVertices)) {
    Log::Warning("physics: a polygon piece has more than 8 corners (an outline that crosses itself?)");
    // Set() takes no more corners than this, so the rest are dropped and the piece loses that part
    // of its area.
    pts.resize(size_t(b2_maxPolygonVertices));
  }
  out.Set(pts.data(), int32(pts.size()));
  return true;
}

// Changes the type only. Dividing by the canvas scale again, as ToB2 does, would shrink the shape.
b2Vec2 B2(Vec2 physicsUnits) { return {physicsUnits.x, physicsUnits.y}; }

std::vector<Vec2> RectOutline(const Node* n) {
  Vec2 mn = n->rectMin(), s = n->size();
  return {mn, {mn.x + s.x, mn.y}, mn + s, {mn.x, mn.y + s.y}};
}

}  // namespace

// --- box

void BoxCollider::SetSize(Vec2 s) {
  size_ = s;
  Rebuild();
}

void BoxCollider::FitRect() {
  size_ = node()->size();
  // The offset is the rect's centre, as BuildShape lays the corners out around it: a minimum of
  // (0, 0) and a size of (100, 40) give (50, 20).
  SetOffset(node()->rectMin() + size_ * 0.5f);
}

void BoxCollider::BuildShape(const ShapeFrame& frame) {
  // Written as a negated test so that NaN sizes are turned away along with zero and negative ones.
  if (!(size_.x > 0 && size_.y > 0)) return;
  Vec2 h = size_ * 0.5f, o = offset();
  std::vector<b2Vec2> corners;
  for (Vec2 c : {Vec2{-h.x, -h.y}, Vec2{h.x, -h.y}, Vec2{h.x, h.y}, Vec2{-h.x, h.y}})
    corners.push_back(B2(frame.Map(o + c)));
  b2PolygonShape shape;
  if (MakePolygon(corners, shape)) AddFixture(&shape);
}

// --- circle

void CircleCollider::SetRadius(float r) {
  radius_ = r;
  Rebuild();
}

void CircleCollider::BuildShape(const ShapeFrame& frame) {
  float r = radius_ * frame.RadiusScale();
  // A circle takes a single scale factor, and one that comes out at zero, negative or NaN gets no
  // fixture.
  if (!(r > 0)) return;
  b2CircleShape shape;
  shape.m_p = B2(frame.Map(offset()));
  shape.m_radius = r;
  AddFixture(&shape);
}

// --- polygon

void PolygonCollider::SetPoints(std::vector<Vec2> pts) {
  points_ = std::move(pts);
  Rebuild();
}

void PolygonCollider::FitRect() { SetPoints(RectOutline(node())); }

void PolygonCollider::BuildShape(const ShapeFrame& frame) {
  // A Box2D polygon must be convex with a limited number of corners, so a concave outline becomes
  // several fixtures. A sliver among the pieces is skipped without affecting the others.
  for (const auto& piece : phys::SplitConvex(points_, size_t(b2_maxPolygonVertices))) {
    std::vector<b2Vec2> corners;
    for (Vec2 p : piece) corners.push_back(B2(frame.Map(p + offset())));
    b2PolygonShape shape;
    if (MakePolygon(corners, shape)) AddFixture(&shape);
  }
}

// --- edge chain

void EdgeCollider::SetPoints(std::vector<Vec2> pts, bool loop) {
  points_ = std::move(pts);
  loop_ = loop;
  Rebuild();
}

void EdgeCollider::BuildShape(const ShapeFrame& frame) {
  size_t n = points_.size();
  if (n < 2) return;
  // Four points make four segments when looped, the last joining point 3 to point 0 through the
  // modulo below, and three when open. Two points stay a single segment even when looped, since
  // the way back would double the same edge.
  size_t segments = loop_ && n > 2 ? n : n - 1;
  // Separate two-sided edges: Box2D's chains collide from one side only.
  for (size_t i = 0; i < segments; ++i) {
    b2Vec2 a = B2(frame.Map(points_[i] + offset()));
    b2Vec2 b = B2(frame.Map(points_[(i + 1) % n] + offset()));
    // Skipping an edge this short leaves a gap smaller than the slop, as its neighbours keep their
    // own end points.
    if (b2DistanceSquared(a, b) < b2_linearSlop * b2_linearSlop) continue;
    b2EdgeShape shape;
    shape.SetTwoSided(a, b);
    AddFixture(&shape);
  }
}

}  // namespace eng
