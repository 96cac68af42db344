/*
 * Builds the interface pieces the minigames share out of nodes, images and labels. Pictures are
 * plain draw functions: the backdrop's is registered under a name and looked up by it, while the
 * emblem tile is called directly with a box to fill. Texts go through Label, which applies the
 * current font language. Pieces that face across are turned as a whole node, so their text turns
 * with them.
 */
#include "util/GameChrome.h"

#include "engine/assets/Resources.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuild.h"
#include "lang/LanguageMg.h"
#include "util/Palette.h"

namespace dp::GameChrome {
namespace {
// RegisterPictures and Backdrop meet only through this name, so both have to use the same one.
constexpr const char* kBackdrop = "GameAssets/Backdrop";

void DrawBackdrop(eng::DrawList& d, eng::Vec2 min, eng::Vec2 size, eng::Color tint) {
  const float half = size.y / 2;
  d.GradientRect(min, {size.x, half}, 0, Palette::RedDeep * tint, Palette::Red * tint);
  d.GradientRect({min.x, min.y + half}, {size.x, half}, 0, Palette::Blue * tint, Palette::BlueDeep * tint);
  // Soft rings on each half give the flat colour some depth without stealing attention.
  const eng::Color glow(1, 1, 1, 0.06f * tint.a);
  // Radii are 0.25, 0.43 and 0.61 of the width. The two centres mirror each other through the
  // middle of the screen, so each player sees the same pattern from their own end.
  for (int i = 0; i < 3; ++i) {
    float r = size.x * (0.25f + 0.18f * float(i));
    d.Ring({min.x + size.x * 0.15f, min.y + half * 0.3f}, r, 18, glow);
    d.Ring({min.x + size.x * 0.85f, min.y + size.y - half * 0.3f}, r, 18, glow);
  }
  // Starts 6 below the middle and is 12 high, so the seam lies evenly over both halves.
  d.Rect({min.x, min.y + half - 6}, {size.x, 12}, eng::Color(1, 1, 1, 0.85f * tint.a));
}

// Returns the badge node and hands its label back through text, which is how ScoreBadges fills
// ScoreTexts.
eng::Node* Badge(eng::Node* parent, const char* name, bool red, float y, bool facesAcross, eng::Text*& text) {
  eng::Node* n = eng::Node::Create(name, parent);
  n->SetSize({300, 170});
  n->SetAnchoredPosition({0, y});
  if (facesAcross) n->SetLocalRotation(180);
  auto* img = n->AddComponent<eng::Image>();
  // Half the height of 170, for fully round ends.
  img->SetRoundRect(85);
  img->SetColor(red ? Palette::RedDeep : Palette::BlueDeep);
  img->SetOutline(8, eng::Color(1, 1, 1, 0.9f));
  img->SetShadow({0, -10}, 18, Palette::Shadow);
  img->SetRaycastTarget(false);
  text = Label(n, red ? "GardeText" : "GardeEnemyText", "00", {0, 0}, {280, 150}, 110, eng::Color::White());
  text->SetBold(true);
  return n;
}
}  // namespace

void DrawEmblemTile(eng::DrawList& d, eng::Vec2 min, eng::Vec2 size, eng::Color tint) {
  const float radius = size.x * 0.12f, half = size.y / 2;
  // Blue fills the whole tile first, then red covers the lower half. Red's rounded upper corners
  // would let blue show at the middle, so a plain strip squares them off: for a tile of 100 the
  // radius is 12 and the strip runs from 38 to 50.
  d.RoundRect(min, size, radius, Palette::BlueDeep * tint);
  d.RoundRect(min, {size.x, half}, radius, Palette::RedDeep * tint);
  d.Rect({min.x, min.y + half - radius}, {size.x, radius}, Palette::RedDeep * tint);
  d.Rect({min.x, min.y + half - size.y * 0.006f}, {size.x, size.y * 0.012f}, eng::Color(1, 1, 1, 0.6f) * tint);
}

void RegisterPictures(eng::Resources& r) { r.RegisterPicture(kBackdrop, DrawBackdrop); }

eng::Node* Backdrop(eng::Node* parent) {
  eng::Node* n = eng::Node::Create("Backdrop", parent);
  n->Stretch();
  auto* img = n->AddComponent<eng::Image>();
  img->SetPicture(kBackdrop);
  img->SetRaycastTarget(false);
  return n;
}

ScoreTexts ScoreBadges(eng::Node* parent, float distance, bool blueFacesAcross) {
  ScoreTexts t;
  Badge(parent, "RedScore", true, -distance, false, t.red);
  Badge(parent, "BlueScore", false, distance, blueFacesAcross, t.blue);
  return t;
}

ScoreTexts ScoreBadgesAt(eng::Node* parent, eng::Vec2 redAt, bool blueFacesAcross) {
  // Builds the badges on the centre column, then moves them. With redAt {300, -700} the distance
  // is 700, red goes from {0, -700} to {300, -700} and blue from {0, 700} to {-300, 700}.
  ScoreTexts t = ScoreBadges(parent, -redAt.y, blueFacesAcross);
  // The text's parent is the badge, because Badge puts the label straight under it. Another node
  // in between would make this move the wrong one.
  t.red->node()->parent()->SetAnchoredPosition(redAt);
  t.blue->node()->parent()->SetAnchoredPosition(redAt * -1.f);
  return t;
}

eng::Node* TurnTag(eng::Node* parent, const std::string& name, bool red, eng::Vec2 at, bool facesAcross) {
  eng::Node* n = eng::Node::Create(name, parent);
  n->SetSize({420, 110});
  n->SetAnchoredPosition(at);
  if (facesAcross) n->SetLocalRotation(180);
  auto* img = n->AddComponent<eng::Image>();
  img->SetRoundRect(55);
  img->SetColor(Palette::Paper);
  img->SetOutline(6, red ? Palette::Red : Palette::Blue);
  img->SetRaycastTarget(false);
  std::string words = "YOUR TURN";
  auto& lang = Language::LanguageMg::Instance();
  // The language tables may not be loaded or may lack this string; the English words then stay.
  if (lang.LanguageData && lang.LanguageData->PublicString && !lang.LanguageData->PublicString->YOURTURN.empty())
    words = lang.LanguageData->PublicString->YOURTURN;
  auto* label = Label(n, "Text", words, {0, 0}, {390, 90}, 56, red ? Palette::RedDeep : Palette::BlueDeep);
  label->SetBold(true);
  // Swells to 1.06 and back, 0.6 seconds each way, without end.
  eng::tween::Scale(n, 1.06f, 0.6f)->SetEase(eng::Ease::InOutSine).SetLoops(-1, eng::LoopType::Yoyo);
  return n;
}

eng::Text* Label(eng::Node* parent, const std::string& name, const std::string& text, eng::Vec2 at, eng::Vec2 size,
                 float fontSize, eng::Color color) {
  auto* t = eng::UiBuild::MakeText(name, parent, at, size, text, fontSize, color);
  // The font language is read once, when the label is made.
  t->SetLanguage(Language::LanguageMg::Instance().FontLanguage());
  return t;
}

eng::Node* CloseButton(eng::Node* parent, const std::string& name, eng::Vec2 at) {
  auto* b = eng::UiBuild::MakeButton(name, parent, at, {110, 110}, Palette::Red);
  // Relies on MakeButton putting an Image on the button's own node. The square size makes the
  // ellipse a circle.
  b->node()->GetComponent<eng::Image>()->SetEllipse();
  Label(b->node(), "X", "X", {0, 0}, {90, 90}, 56, eng::Color::White())->SetBold(true);
  return b->node();
}

}  // namespace dp::GameChrome
