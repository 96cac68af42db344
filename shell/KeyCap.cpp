#include "shell/KeyCap.h"

#include <vector>

#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"
#include "util/PictureBox.h"

namespace dp {
namespace {
// The arrow's corners in the key's face, tip first, for an arrow pointing along (dx, dy).
std::vector<eng::Vec2> ArrowCorners(const PictureBox& face, float dx, float dy) {
  const eng::Vec2 c = face(0.5f, 0.5f);
  const float r = face.size.y * 0.3f;
  const eng::Vec2 along{dx * r, dy * r}, across{-dy * r * 0.9f, dx * r * 0.9f};
  return {c + along, c - along * 0.7f + across, c - along * 0.7f - across};
}
}  // namespace

void KeyCap::OnDraw(eng::DrawList& d) {
  const eng::Vec2 min = node()->rectMin(), size = node()->size();
  const float radius = size.y * 0.22f, depth = size.y * 0.09f;
  // A darker rim under the face, so it reads as a key standing out of the board.
  d.RoundRect(min, size, radius, face * eng::Color(0.62f, 0.62f, 0.62f, 1));
  const PictureBox top{{min.x, min.y + depth}, {size.x, size.y - depth}};
  d.RoundRect(top.min, top.size, radius, face);
  d.RoundRect(top(0.08f, 0.55f), {top.W(0.84f), top.H(0.36f)}, radius * 0.7f, eng::Color(1, 1, 1, 0.14f));
  const eng::Color ink = eng::Color::White();
  switch (arrow) {
    case Arrow::Up: d.Polygon(ArrowCorners(top, 0, 1), ink); return;
    case Arrow::Down: d.Polygon(ArrowCorners(top, 0, -1), ink); return;
    case Arrow::Left: d.Polygon(ArrowCorners(top, -1, 0), ink); return;
    case Arrow::Right: d.Polygon(ArrowCorners(top, 1, 0), ink); return;
    case Arrow::None: break;
  }
  eng::TextStyle style;
  // A word is set a little smaller than a letter, so it keeps a margin on its key.
  style.size = top.size.y * (label.size() > 1 ? 0.5f : 0.58f);
  style.color = ink;
  style.bold = true;
  style.language = language;
  d.Text(label, top.min, top.size, style);
}

}  // namespace dp
