/*
 * Play swaps the resting face for the tumbling animation and starts Roll. Roll waits out the
 * tumble, draws the value, shows its picture and reports it through the callback once the pop has
 * had time to settle.
 */
#include "games/monopoly/DiceMg.h"

#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "games/monopoly/MonopolyGameMg.h"
#include "games/monopoly/MonopolyRules.h"
#include "games/monopoly/MonopolyTuning.h"

namespace Monopoly {

void DiceMg::Init() {
  if (numBgGo) numBgGo->SetActive(true);
  if (animator) animator->node()->SetActive(false);
}

void DiceMg::Play(std::function<void(int)> onRolled) {
  // The choice of rattle is drawn whether or not it is heard, so a seed rolls the same dice
  // with sound on and off.
  const bool first = eng::Engine::Get().random().Value01() < 0.5f;
  if (game)
    game->PlayClip(audioSource.get(),
                   first ? ESoundName::monopoly_sound_playDice1 : ESoundName::monopoly_sound_playDice2);
  if (animator) {
    animator->node()->SetActive(true);
    animator->Play("monopoly_animation_playDice");
  }
  if (numBgGo) {
    // A pop still running from the last roll would go on changing the scale that is reset here for
    // the next one.
    eng::tween::Kill(numBgGo.get());
    numBgGo->SetActive(false);
    numBgGo->SetLocalScale(kTuning.DiceFaceStartScale);
  }
  StartRoutine(Roll(std::move(onRolled)));
}

eng::Routine DiceMg::Roll(std::function<void(int)> onRolled) {
  const auto& t = kTuning;
  co_await eng::WaitSeconds{t.DiceRollSeconds};
  int index = eng::Engine::Get().random().RangeInclusive(0, 5);
  // A usable test index replaces the draw, but the draw is made all the same, so later random
  // values stay in step.
  if (game && MonopolyRules::TestIndex(game->testDiceIndex) >= 0) index = game->testDiceIndex;
  if (numImg && index < int(sprList.size())) numImg->SetPicture(sprList[size_t(index)]);
  if (animator) animator->node()->SetActive(false);
  if (eng::Node* face = numBgGo.get()) {
    face->SetActive(true);
    // The sequence grows the face and then brings it back to 1; the wait below lasts as long as
    // both parts together.
    auto seq = eng::tween::NewSequence(face);
    seq->Append(eng::tween::Scale(face, t.DicePopScale, t.DicePopSeconds)->SetEase(eng::Ease::OutQuad));
    seq->Append(eng::tween::Scale(face, 1, t.DiceSettleSeconds)->SetEase(eng::Ease::InOutSine));
  }
  co_await eng::WaitSeconds{t.DicePopSeconds + t.DiceSettleSeconds};
  // Faces are counted from 0, so index 5 is reported as 6.
  onRolled(index + 1);
}

}  // namespace Monopoly
