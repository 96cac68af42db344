#pragma once
#include <functional>

#include "engine/base/Object.h"
#include "engine/input/PointerEvents.h"
#include "engine/scene/Component.h"
#include "games/flop/FlopTypes.h"

namespace eng {
class Animator;
class AudioSource;
struct AudioClip;
}  // namespace eng

namespace FlopGame {

class FlopCardAniMg;
class FlopGameMg;

/// One card on the table: takes a player's tap, turns face up and back, and flies away once
/// it is part of a pair.
class FlopCardBoxMg : public eng::Component, public eng::IPointerClickHandler {
 public:
  eng::Ref<eng::Animator> animator;
  eng::Ref<FlopCardAniMg> aniMg;
  eng::Ref<eng::AudioSource> audioSource;
  const eng::AudioClip* flipClip = nullptr;
  /// The game that decides whether a player's tap may turn this card.
  eng::Ref<FlopGameMg> game;

  EFlopCardType cardType = EFlopCardType::bl;
  EFlopCardState cardState = EFlopCardState::Idle;
  int cardIndex = 0;
  /// Raised when the card starts to turn face up.
  std::function<void(FlopCardBoxMg&)> FlopCallback;

  void Init(EFlopCardType type, int index);
  /// Turns face up; only a face-down card turns.
  void Flop();
  /// Turns face down again; only a face-up card turns back.
  void CloseAni();
  /// Flies the card to the mover's side of the screen; index is 0 or 1 within the pair.
  void RemoveSelf(int index, bool red);

  /// A player's tap on the card, by finger or by key: it turns when the game takes a tap now.
  void Tap();

  void OnPointerClick(eng::PointerEventData&) override;

 private:
  void OnAniEnd();
  EFlopCardState settlesTo_ = EFlopCardState::Idle;
};

}  // namespace FlopGame
