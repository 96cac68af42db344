/*
 * Draws the home screen's pictures from plain shapes and registers each drawing function under the
 * path by which images ask for it. The functions take their measures from the given rectangle and
 * work the tint into their colours, so one drawing serves different sizes and fades with its
 * image. RegisterHomeArt has to run after games have registered emblems of their own, since it
 * fills only the emblem paths still free.
 */
#include "shell/HomeArt.h"

#include <algorithm>
#include <cmath>

#include "catalog/GameConfig.h"
#include "engine/assets/Resources.h"
#include "engine/render/DrawList.h"
#include "lang/LanguageMg.h"
#include "lang/TextCase.h"
#include "util/Palette.h"

namespace dp {
namespace {
using eng::Color;
using eng::DrawList;
using eng::Vec2;

// A round little champion: body, belly, eyes and a grin, in the side's colour.
void DrawRole(DrawList& d, Vec2 min, Vec2 size, Color tint, Color body, Color deep) {
  const Vec2 c = min + size * 0.5f;
  // Parts are drawn back to front and sized by r, 126 for a 300 wide picture. The shadow reaches
  // lowest, 1.14 r or 0.48 of the width below the centre, so a square rectangle holds the whole
  // figure.
  const float r = size.x * 0.42f;
  d.Ellipse(c + Vec2{0, -r * 1.02f}, {r * 0.8f, r * 0.12f}, Palette::Shadow * tint);
  d.Circle(c + Vec2{-r * 0.62f, r * 0.72f}, r * 0.26f, deep * tint);
  d.Circle(c + Vec2{r * 0.62f, r * 0.72f}, r * 0.26f, deep * tint);
  d.Circle(c, r, body * tint);
  // Takes only the tint's alpha: the shine stays white under a coloured tint but fades with it.
  d.Ellipse(c + Vec2{0, -r * 0.35f}, {r * 0.62f, r * 0.48f}, Color(1, 1, 1, 0.25f * tint.a));
  for (float side : {-1.f, 1.f}) {
    d.Circle(c + Vec2{side * r * 0.36f, r * 0.2f}, r * 0.2f, Color::White() * tint);
    d.Circle(c + Vec2{side * r * 0.32f, r * 0.17f}, r * 0.1f, Palette::Ink * tint);
  }
  // y points up, so the angles from 1.15 to 1.85 pi run through the bottom of the circle and make
  // a grin.
  d.Arc(c + Vec2{0, -r * 0.1f}, r * 0.34f, r * 0.08f, eng::kPi * 1.15f, eng::kPi * 1.85f, Palette::Ink * tint);
}

void DrawBadge(DrawList& d, Vec2 min, Vec2 size, Color tint, Color fill, const std::string& word) {
  d.RoundRect(min + Vec2{0, -size.y * 0.06f}, size, size.y * 0.5f, Palette::Shadow * tint);
  d.RoundRect(min, size, size.y * 0.5f, fill * tint);
  // In a 100 x 40 pill "NEW" gets size 24.8, the height's limit (40 * 0.62); seven letters get 82
  // / 4.62 = 17.7, the width's limit. An empty word counts as one character, so nothing is divided
  // by zero.
  eng::TextStyle style;
  // Long words ("NOUVEAU") shrink to stay inside the pill.
  style.size = std::min(size.y * 0.62f, size.x * 0.82f / (0.66f * float(std::max<size_t>(1, Language::CharCount(word)))));
  style.bold = true;
  style.color = Color::White() * tint;
  d.Text(word, min, size, style);
}

// An emblem for a game without its own: the game's initials on a medallion whose colour comes
// from its name, so each one is told apart at a glance.
void DrawFallbackSkin(DrawList& d, Vec2 min, Vec2 size, Color tint, const std::string& name) {
  // FNV-1a over the name's bytes, so a name gets the same emblem on each run. The unsigned product
  // wraps on overflow, which the hash relies on, and the cast keeps bytes above 127 from being
  // sign-extended.
  unsigned h = 2166136261u;
  for (char ch : name) h = (h ^ static_cast<unsigned char>(ch)) * 16777619u;
  const Color tones[] = {Palette::Red, Palette::Blue, Palette::Gold, Color::Rgb255(72, 176, 112),
                         Color::Rgb255(150, 92, 214), Color::Rgb255(240, 132, 52)};
  const Color tone = tones[h % 6];
  const Vec2 c = min + size * 0.5f;
  const float r = size.x * 0.46f;
  d.Circle(c, r, Palette::Paper * tint);
  d.Circle(c, r * 0.84f, tone * tint);
  // A hash of 1234567 gives tone 1 (blue), 10 rays and a turn of 0.37 radians.
  const int rays = 8 + int(h % 5);
  for (int i = 0; i < rays; ++i) {
    float a = float(i) * 2 * eng::kPi / float(rays) + float(h % 90) * 0.01f;
    d.Line(c + Vec2::FromAngle(a) * r * 0.5f, c + Vec2::FromAngle(a) * r * 0.76f, r * 0.06f,
           Color(1, 1, 1, 0.35f * tint.a));
  }
  // Takes the first two capitals, so "AirHockey" would show "AH"; a name without capitals gets a
  // medallion with no letters.
  std::string initials;
  for (size_t i = 0; i < name.size() && initials.size() < 2; ++i)
    if (std::isupper(static_cast<unsigned char>(name[i]))) initials += name[i];
  eng::TextStyle style;
  style.size = size.y * 0.34f;
  style.bold = true;
  style.color = Color::White() * tint;
  d.Text(initials, min, size, style);
}
}  // namespace

// A tournament slot: an empty socket, or a filled one in the winner's colour.
void DrawSlot(DrawList& d, Vec2 min, Vec2 size, Color tint, Color fill, bool won) {
  const Vec2 c = min + size * 0.5f;
  const float r = size.x * 0.45f;
  d.Circle(c + Vec2{0, -r * 0.08f}, r, Palette::Shadow * tint);
  // fill counts only for a won slot, so the empty one can be registered with {}.
  d.Circle(c, r, (won ? fill : Palette::Ink.WithAlpha(0.18f)) * tint);
  d.Ring(c, r * 0.92f, r * 0.12f, Color(1, 1, 1, 0.8f * tint.a));
  if (won) d.Circle(c + Vec2{-r * 0.3f, r * 0.3f}, r * 0.18f, Color(1, 1, 1, 0.45f * tint.a));
}

void RegisterHomeArt(eng::Resources& r) {
  r.RegisterPicture("Home/pk_y1", [](DrawList& d, Vec2 min, Vec2 size, Color tint) { DrawSlot(d, min, size, tint, {}, false); });
  r.RegisterPicture("Home/pk_y2", [](DrawList& d, Vec2 min, Vec2 size, Color tint) { DrawSlot(d, min, size, tint, Palette::Red, true); });
  r.RegisterPicture("Home/pk_y3", [](DrawList& d, Vec2 min, Vec2 size, Color tint) { DrawSlot(d, min, size, tint, Palette::Blue, true); });
  r.RegisterPicture("Home/role_enemy2", [](DrawList& d, Vec2 min, Vec2 size, Color tint) {
    DrawRole(d, min, size, tint, Palette::Blue, Palette::BlueDeep);
  });
  r.RegisterPicture("Home/RedRole", [](DrawList& d, Vec2 min, Vec2 size, Color tint) {
    DrawRole(d, min, size, tint, Palette::Red, Palette::RedDeep);
  });
  r.RegisterPicture("Home/BlueRole", [](DrawList& d, Vec2 min, Vec2 size, Color tint) {
    DrawRole(d, min, size, tint, Palette::Blue, Palette::BlueDeep);
  });
  r.RegisterPicture("Home/New", [](DrawList& d, Vec2 min, Vec2 size, Color tint) {
    DrawBadge(d, min, size, tint, Color::Rgb255(72, 176, 112), Language::Label(&Language::ILabels::newBadge, "NEW"));
  });
  r.RegisterPicture("Home/Hot", [](DrawList& d, Vec2 min, Vec2 size, Color tint) {
    DrawBadge(d, min, size, tint, Color::Rgb255(240, 100, 40), Language::Label(&Language::ILabels::hot, "HOT"));
  });
  for (const auto& name : GameConfig::Instance().gameNameList) {
    std::string path = "GameSkin/" + name;
    if (r.HasPicture(path)) continue;
    // name is captured by copy, so the function does not depend on the list's string staying
    // alive.
    r.RegisterPicture(path, [name](DrawList& d, Vec2 min, Vec2 size, Color tint) { DrawFallbackSkin(d, min, size, tint, name); });
  }
}

}  // namespace dp
