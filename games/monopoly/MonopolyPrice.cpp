/*
 * Floats a signed coin amount up from its resting place while fading it out, then deactivates the
 * node until the next showing.
 */
#include "games/monopoly/MonopolyPrice.h"

#include <cstdlib>
#include <string>

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "games/monopoly/MonopolyTuning.h"

void MonopolyPrice::OnShow(int price) {
  eng::Node* n = node();
  eng::Text* label = text.get();
  if (!label) return;
  const auto& t = Monopoly::kTuning;
  // An earlier price may still be moving or fading, and its completion would hide the new label
  // partway.
  eng::tween::Kill(n);
  eng::tween::Kill(label);
  n->SetActive(true);
  label->SetAlpha(1);
  n->SetAnchoredPosition({0, 0});
  label->SetText(price <= 0 ? "-" + std::to_string(std::abs(price)) : "+" + std::to_string(price));
  eng::tween::AnchorMoveY(n, t.PriceRiseY, t.PriceSeconds)->SetEase(eng::Ease::OutSine);
  eng::tween::Float(
      label, [label] { return label->alpha(); }, [label](float a) { label->SetAlpha(a); }, 0, t.PriceSeconds)
      ->SetEase(eng::Ease::InSine)
      .OnComplete([n] { n->SetActive(false); });
}
