/*
 * Builds a minigame's clock: a pill panel with two children, a drawn stopwatch picture and the
 * number's label. Turning the panel turns both children with it, and only the label goes back to
 * the caller, who updates the number through it.
 */
#include "util/ClockBadge.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "util/GameChrome.h"
#include "util/Palette.h"
#include "util/PictureBox.h"

namespace dp {
namespace {

void DrawStopwatch(eng::DrawList& d, eng::Vec2 min, eng::Vec2 size, eng::Color tint) {
  // Shapes are given as fractions of the box, and later ones cover earlier ones. In a square box
  // the gold disc reaches 0.44 + 0.44 = 0.88, over the foot of the knob that starts at 0.86.
  const PictureBox b{min, size};
  d.RoundRect(b(0.42f, 0.86f), {b.W(0.16f), b.H(0.14f)}, b.W(0.04f), Palette::Gold * tint);
  d.Circle(b(0.5f, 0.44f), b.W(0.44f), Palette::Gold * tint);
  d.Circle(b(0.5f, 0.44f), b.W(0.34f), Palette::Paper * tint);
  d.Line(b(0.5f, 0.44f), b(0.5f, 0.7f), b.W(0.07f), Palette::Ink * tint);
  d.Line(b(0.5f, 0.44f), b(0.68f, 0.38f), b.W(0.07f), Palette::Ink * tint);
}

}  // namespace

eng::Text* ClockBadge(eng::Node* parent, const std::string& name, const std::string& textName, const std::string& text,
                      eng::Vec2 at, bool facesAcross) {
  eng::Node* panel = eng::Node::Create(name, parent);
  panel->SetSize({220, 130});
  panel->SetAnchoredPosition(at);
  if (facesAcross) panel->SetLocalRotation(180);
  auto* img = panel->AddComponent<eng::Image>();
  // Half the height of 130, which makes both ends full half circles.
  img->SetRoundRect(65);
  img->SetColor(Palette::Night.WithAlpha(0.85f));
  img->SetOutline(6, Palette::Gold);
  img->SetShadow({0, -8}, 14, Palette::Shadow);
  // The badge is display only, so it must not take touches meant for the game.
  img->SetRaycastTarget(false);
  eng::Node* watch = eng::Node::Create("Stopwatch", panel);
  watch->SetSize({76, 76});
  watch->SetAnchoredPosition({-58, 2});
  auto* icon = watch->AddComponent<eng::Image>();
  icon->SetPicture(DrawStopwatch);
  icon->SetRaycastTarget(false);
  eng::Text* label = GameChrome::Label(panel, textName, text, {30, 0}, {130, 120}, 84, eng::Color::White());
  label->SetBold(true);
  return label;
}

}  // namespace dp
