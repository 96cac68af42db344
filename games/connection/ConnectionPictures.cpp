/*
 * Paints the cross, the ring and the game's emblem from lines, rings and rounded boxes. Measures
 * are fractions of the requested size, so the proportions hold at any scale. The emblem reuses the
 * two mark painters for a miniature finished board, and Register ties each painter to its key.
 */
#include "games/connection/ConnectionPictures.h"

#include "engine/assets/Resources.h"
#include "engine/render/DrawList.h"
#include "util/Palette.h"

namespace TicTacToeGame::Pictures {
namespace {
using dp::Palette::Blue;
using dp::Palette::Red;

void DrawCross(eng::DrawList& d, eng::Vec2 min, eng::Vec2 size, eng::Color tint) {
  const float w = size.x * 0.2f, inset = size.x * 0.16f;
  eng::Vec2 a = min + eng::Vec2{inset, inset}, b = min + size - eng::Vec2{inset, inset};
  eng::Vec2 c{a.x, b.y}, e{b.x, a.y};
  // The deep copies go first, shifted by 4% of the height, so the bright strokes painted over them
  // leave a dark edge showing.
  const eng::Vec2 drop{0, -size.y * 0.04f};
  d.Line(a + drop, b + drop, w, dp::Palette::RedDeep * tint);
  d.Line(c + drop, e + drop, w, dp::Palette::RedDeep * tint);
  d.Line(a, b, w, Red * tint);
  d.Line(c, e, w, Red * tint);
}

void DrawRing(eng::DrawList& d, eng::Vec2 min, eng::Vec2 size, eng::Color tint) {
  const eng::Vec2 c = min + size * 0.5f;
  const float r = size.x * 0.36f, w = size.x * 0.19f;
  d.Ring(c + eng::Vec2{0, -size.y * 0.04f}, r, w, dp::Palette::BlueDeep * tint);
  d.Ring(c, r, w, Blue * tint);
}

void DrawSkin(eng::DrawList& d, eng::Vec2 min, eng::Vec2 size, eng::Color tint) {
  d.RoundRect(min, size, size.x * 0.12f, dp::Palette::Paper * tint);
  const float cell = size.x / 3;
  // Only the tint's alpha is used here, so the grid fades with the emblem but keeps its ink
  // colour.
  const eng::Color line = dp::Palette::Ink.WithAlpha(0.35f * tint.a);
  for (int k = 1; k < 3; ++k) {
    d.Line(min + eng::Vec2{cell * float(k), size.y * 0.1f}, min + eng::Vec2{cell * float(k), size.y * 0.9f}, size.x * 0.03f, line);
    d.Line(min + eng::Vec2{size.x * 0.1f, cell * float(k)}, min + eng::Vec2{size.x * 0.9f, cell * float(k)}, size.x * 0.03f, line);
  }
  // A mark fills 80% of its cell; the 10% offset in `at` centres it.
  const eng::Vec2 box{cell * 0.8f, cell * 0.8f};
  auto at = [&](int i, int j) { return min + eng::Vec2{cell * float(i) + cell * 0.1f, cell * float(j) + cell * 0.1f}; };
  DrawCross(d, at(0, 0), box, tint);
  DrawCross(d, at(1, 1), box, tint);
  DrawCross(d, at(2, 2), box, tint);
  DrawRing(d, at(0, 2), box, tint);
  DrawRing(d, at(2, 0), box, tint);
  // Drawn last, so the gold line lies over the three crosses it joins, from centre to centre.
  d.Line(at(0, 0) + box * 0.5f, at(2, 2) + box * 0.5f, size.x * 0.05f, dp::Palette::Gold * tint);
}

}  // namespace

void Register(eng::Resources& r) {
  r.RegisterPicture(kCross, DrawCross);
  r.RegisterPicture(kRing, DrawRing);
  r.RegisterPicture(kSkin, DrawSkin);
}

}  // namespace TicTacToeGame::Pictures
