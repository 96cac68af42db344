/*
 * Draws the board, its tiles, buttons and effects from shapes and ties each drawing to a picture
 * path. A drawing gets the lower corner and size of its rectangle plus a tint, which it multiplies
 * into every colour. PictureBox turns fractions of that rectangle into points and lengths, so the
 * drawings scale with the size they are given; y grows upwards. Pictures that differ by side share
 * one routine with a red flag, and Side fixes that flag so the routine fits the same signature as
 * the others.
 */
#include "games/music/MusicPictures.h"

#include <cmath>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/render/DrawList.h"
#include "util/Palette.h"
#include "util/PictureBox.h"
#include "util/Sides.h"

namespace MusicGame::Pictures {
namespace {
using dp::PictureBox;
using eng::Color;
using eng::DrawList;
using eng::Vec2;

// An eighth note: a tilted head, a stem and a flag.
void Note(DrawList& d, Vec2 c, float s, Color col) {
  // The head sits left of and below the centre so that the whole note looks centred. With s = 100
  // the head is at (-18, -32), the stem ends at (1, 46) and the flag at (27, 22), all relative to
  // c.
  const Vec2 head = c + Vec2{-s * 0.18f, -s * 0.32f};
  d.Ellipse(head, {s * 0.22f, s * 0.16f}, col);
  const Vec2 top = head + Vec2{s * 0.19f, s * 0.78f};
  d.Line(head + Vec2{s * 0.19f, 0}, top, s * 0.08f, col);
  d.Line(top, top + Vec2{s * 0.26f, -s * 0.24f}, s * 0.1f, col);
}

// The road a side's tiles fall down: a dark glass column with a faint edge.
void DrawLane(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  const PictureBox b{min, size};
  // The first gradient colour is the lower one, so the lane is darkest where the tiles are judged.
  d.GradientRect(min, size, b.W(0.14f), dp::Palette::Night.WithAlpha(0.72f) * tint,
                 dp::Palette::Night.WithAlpha(0.35f) * tint);
  // The strips mirror each other: the right one ends at 0.928 + 0.012 = 0.94, as far from its edge
  // as the left one at 0.06.
  d.Rect(b(0.06f, 0.05f), {b.W(0.012f), b.H(0.9f)}, Color(1, 1, 1, 0.08f) * tint);
  d.Rect(b(0.928f, 0.05f), {b.W(0.012f), b.H(0.9f)}, Color(1, 1, 1, 0.08f) * tint);
}

// The judgement zone: the great band below, the good band above it, a bright line at each end.
void Zone(DrawList& d, Vec2 min, Vec2 size, Color tint, bool red) {
  const PictureBox b{min, size};
  const Color light = dp::Sides::Light(red);
  // The bands split at half the picture's height, while presses are judged by kTuning.GreatTop and
  // GoodTop. Changing those limits calls for a look at this split too.
  d.RoundRect(min, {size.x, size.y * 0.5f}, b.W(0.06f), light.WithAlpha(0.42f) * tint);
  d.RoundRect(b(0, 0.5f), {size.x, size.y * 0.5f}, b.W(0.06f), light.WithAlpha(0.2f) * tint);
  d.Rect(b(0.04f, 0.49f), {b.W(0.92f), b.H(0.02f)}, dp::Palette::Gold.WithAlpha(0.8f) * tint);
  d.Rect(b(0.02f, 0), {b.W(0.96f), b.H(0.03f)}, Color(1, 1, 1, 0.9f) * tint);
}

// A tap tile, or the head of a hold tile.
void Di(DrawList& d, Vec2 min, Vec2 size, Color tint, bool red) {
  const PictureBox b{min, size};
  const float r = b.H(0.28f);
  // The shadow is moved down by 6% of the height and so reaches outside the given rectangle.
  d.RoundRect(b(0, -0.06f), size, r, dp::Palette::Shadow * tint);
  d.RoundRect(min, size, r, dp::Sides::Deep(red) * tint);
  // The face leaves 10% free at the bottom and 6% at the top, so the deep colour below shows as a
  // thicker lower lip.
  d.GradientRect(b(0.04f, 0.1f), {b.W(0.92f), b.H(0.84f)}, r * 0.85f, dp::Sides::Colour(red) * tint,
                 dp::Sides::Light(red) * tint);
  d.RoundRect(b(0.12f, 0.68f), {b.W(0.76f), b.H(0.14f)}, b.H(0.07f), Color(1, 1, 1, 0.35f) * tint);
  Note(d, b(0.5f, 0.5f), b.H(0.62f), Color(1, 1, 1, 0.95f) * tint);
}

// The bar of a hold tile, from the head to its top end.
void Xian(DrawList& d, Vec2 min, Vec2 size, Color tint, bool red) {
  const PictureBox b{min, size};
  d.RoundRect(min, size, b.W(0.5f), dp::Sides::Deep(red).WithAlpha(0.9f) * tint);
  // The margins follow the width, because the bar's height changes with the hold length. A bar of
  // 40 by 400 gets a face 25.6 wide and 385.6 high, starting 4 above the bottom.
  d.GradientRect(b(0.18f, 0.01f), {b.W(0.64f), size.y - b.W(0.36f)}, b.W(0.32f), dp::Sides::Light(red) * tint,
                 Color(1, 1, 1, 0.85f) * tint);
  // Measured down from the top by half the width, the knob stays inside the rounded end at any bar
  // length.
  d.Circle(b(0.5f, 1) - Vec2{0, b.W(0.5f)}, b.W(0.42f), Color(1, 1, 1, 0.9f) * tint);
}

void Button(DrawList& d, Vec2 min, Vec2 size, Color tint, bool red) {
  const PictureBox b{min, size};
  const float r = b.H(0.3f);
  d.RoundRect(b(0, -0.05f), size, r, dp::Palette::Shadow * tint);
  d.RoundRect(min, size, r, dp::Sides::Deep(red) * tint);
  d.GradientRect(b(0.04f, 0.08f), {b.W(0.92f), b.H(0.86f)}, r * 0.85f, dp::Sides::Colour(red) * tint,
                 dp::Sides::Light(red) * tint);
  d.Ring(b(0.5f, 0.52f), b.H(0.3f), b.H(0.05f), Color(1, 1, 1, 0.85f) * tint);
  Note(d, b(0.5f, 0.52f), b.H(0.36f), Color(1, 1, 1, 0.95f) * tint);
}

// The flash over a road that was just played: bright at the zone, fading upwards.
void Ligth(DrawList& d, Vec2 min, Vec2 size, Color tint, bool red) {
  const PictureBox b{min, size};
  d.GradientRect(min, size, b.W(0.2f), dp::Sides::Light(red).WithAlpha(0.75f) * tint, Color(1, 1, 1, 0) * tint);
  // A narrower beam over the middle 40% of the road, ending at 70% of the height, gives the flash
  // a bright core.
  d.GradientRect(b(0.3f, 0), {b.W(0.4f), b.H(0.7f)}, b.W(0.2f), Color(1, 1, 1, 0.6f) * tint, Color(1, 1, 1, 0) * tint);
}

void DrawStar(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  const PictureBox b{min, size};
  d.Polygon(b.Star({0.5f, 0.5f}, 0.5f, 0.22f, 5), dp::Palette::Gold.WithAlpha(0.9f) * tint);
}

// The beat in the middle of the board, pulsing with the music.
void DrawBeat(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  const PictureBox b{min, size};
  // Two discs make a ring: at 120 wide the radii are 60 and 50.4, which leaves a gold rim of 9.6.
  d.Circle(b(0.5f, 0.5f), b.W(0.5f), dp::Palette::Gold * tint);
  d.Circle(b(0.5f, 0.5f), b.W(0.42f), dp::Palette::Night * tint);
  Note(d, b(0.5f, 0.52f), b.W(0.5f), dp::Palette::Gold * tint);
}

// A still of the board in miniature. The lanes start at 0.1, 0.38 and 0.66 and are 0.24 wide, so
// they end at 0.9, exactly under the zone. The blue bar is drawn before its tile so that the tile
// covers its lower end.
void DrawSkin(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  const PictureBox b{min, size};
  d.GradientRect(min, size, b.W(0.12f), dp::Palette::Night * tint, dp::Palette::BlueDeep * tint);
  for (int i = 0; i < 3; ++i)
    DrawLane(d, b(0.1f + 0.28f * float(i), 0.06f), {b.W(0.24f), b.H(0.88f)}, tint);
  Zone(d, b(0.1f, 0.1f), {b.W(0.8f), b.H(0.14f)}, tint, true);
  Xian(d, b(0.44f, 0.36f), {b.W(0.12f), b.H(0.5f)}, tint, false);
  Di(d, b(0.39f, 0.3f), {b.W(0.22f), b.H(0.12f)}, tint, false);
  Di(d, b(0.11f, 0.62f), {b.W(0.22f), b.H(0.12f)}, tint, true);
  Di(d, b(0.67f, 0.14f), {b.W(0.22f), b.H(0.12f)}, tint, true);
  DrawStar(d, b(0.64f, 0.6f), {b.W(0.3f), b.W(0.3f)}, tint);
}

// Turns a five-argument routine into a four-argument one at compile time, so it can be registered
// as a plain function just like DrawLane.
template <void (*F)(DrawList&, Vec2, Vec2, Color, bool), bool Red>
void Side(DrawList& d, Vec2 min, Vec2 size, Color tint) {
  F(d, min, size, tint, Red);
}

}  // namespace

// A picture with sides needs two entries here, one for each value of the flag; the others are
// passed directly.
void Register(eng::Resources& r) {
  r.RegisterPicture(kSkin, DrawSkin);
  r.RegisterPicture(kLane, DrawLane);
  r.RegisterPicture(kZoneRed, Side<Zone, true>);
  r.RegisterPicture(kZoneBlue, Side<Zone, false>);
  r.RegisterPicture(kDiRed, Side<Di, true>);
  r.RegisterPicture(kDiBlue, Side<Di, false>);
  r.RegisterPicture(kXianRed, Side<Xian, true>);
  r.RegisterPicture(kXianBlue, Side<Xian, false>);
  r.RegisterPicture(kButtonRed, Side<Button, true>);
  r.RegisterPicture(kButtonBlue, Side<Button, false>);
  r.RegisterPicture(kLigthRed, Side<Ligth, true>);
  r.RegisterPicture(kLigthBlue, Side<Ligth, false>);
  r.RegisterPicture(kStar, DrawStar);
  r.RegisterPicture(kBeat, DrawBeat);
}

}  // namespace MusicGame::Pictures
