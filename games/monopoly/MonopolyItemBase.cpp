/*
 * Holds who owns a square and paints it to match. Init sets the type and, for the listed property
 * types, resets the owner to nobody. SetItem changes the owner first and then the colours, at once
 * or by a fade, and both paths take their three colours from LookOf.
 */
#include "games/monopoly/MonopolyItemBase.h"

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/monopoly/MonopolyTuning.h"

namespace Monopoly {

MonopolyItemBase::Look MonopolyItemBase::LookOf(EMonopolyItemState state) {
  switch (state) {
    case EMonopolyItemState::Red:
      return {eng::Color::Hex(0xF15147), eng::Color::Hex(0xFF0000), eng::Color::White()};
    case EMonopolyItemState::Blue:
      return {eng::Color::Hex(0x47A3F1), eng::Color::Hex(0x47A3F1), eng::Color::White()};
    case EMonopolyItemState::Idle:
      break;
  }
  return {eng::Color::Hex(0xCACACA), eng::Color::Hex(0x565656), eng::Color::Hex(0x565656)};
}

void MonopolyItemBase::Init(EMonopolyItemType type) {
  if (!itemRt) itemRt = node();
  itemType = type;
  switch (type) {
    case EMonopolyItemType::House:
    case EMonopolyItemType::Villa:
    case EMonopolyItemType::Company:
    case EMonopolyItemType::AirPort:
      SetItem(EMonopolyItemState::Idle, false);
      break;
    default:
      break;
  }
  // Read after itemRt has its fallback, so a square without an itemRt of its own gives its node's
  // position.
  point = itemRt->anchoredPosition();
}

void MonopolyItemBase::SetTexts(const Look& look) {
  if (nameText) nameText->SetColor(look.name);
  if (priceText) priceText->SetColor(look.price);
}

void MonopolyItemBase::SetItem(EMonopolyItemState state, bool effect) {
  itemState = state;
  const Look look = LookOf(state);
  eng::Image* bg = bgImg.get();
  // A fade still running would go on writing the former owner's colour over the new one.
  if (bg) eng::tween::Kill(bg);
  if (!effect || !bg) {
    if (bg) bg->SetColor(look.background);
    SetTexts(look);
    return;
  }
  eng::tween::ColorTo(
      bg, [bg] { return bg->color(); }, [bg](eng::Color c) { bg->SetColor(c); }, look.background,
      kTuning.SquareTintSeconds)
      ->SetEase(eng::Ease::Linear)
      .OnComplete([this, look] { SetTexts(look); });
}

}  // namespace Monopoly
