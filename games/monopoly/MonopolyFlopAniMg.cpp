/*
 * Turns one card through its animator: Init lays it face down, OnFlop starts the flip, and the
 * clip's two events then call OnChange to put in the face and text and OnAniEnd to hold the last
 * pose. The deck in flopType selects the clip, the back and the texts.
 */
#include "games/monopoly/MonopolyFlopAniMg.h"

#include "engine/anim/Animator.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/monopoly/MonopolyGameMg.h"
#include "games/monopoly/MonopolyPictures.h"
#include "games/monopoly/MonopolyRules.h"
#include "lang/LanguageMg.h"

namespace Monopoly {

void MonopolyFlopAniMg::Awake() {
  const auto& data = Language::LanguageMg::Instance().LanguageData;
  // Stays null when the language has no texts for this game; CardTexts is then called without a
  // list.
  const auto* texts = data && data->MonopolyGame ? &*data->MonopolyGame : nullptr;
  luckMemoList = MonopolyRules::CardTexts(EFlopType::Luck, texts ? &texts->Evt_luckMemo : nullptr);
  randomMemoList = MonopolyRules::CardTexts(EFlopType::Random, texts ? &texts->Evt_randomMemo : nullptr);
  if (animator) animator->onEvent.Add([this](const std::string& e) { OnEvent(e); });
}

void MonopolyFlopAniMg::OnEvent(const std::string& name) {
  if (name == "OnChange")
    OnChange();
  else if (name == "OnAniEnd")
    OnAniEnd();
}

void MonopolyFlopAniMg::Init() {
  if (animator) {
    animator->Stop();
    animator->node()->SetActive(false);
  }
  if (luckImg) luckImg->SetPicture(luckSpr);
  if (randomImg) randomImg->SetPicture(randomSpr);
  if (tipsText) tipsText->SetText("");
  if (normalImg) {
    normalImg->SetPicture(Back());
    normalImg->node()->SetActive(true);
  }
}

void MonopolyFlopAniMg::OnFlop(int index) {
  flopIndex = index;
  if (normalImg) normalImg->node()->SetActive(false);
  if (animator) {
    animator->node()->SetActive(true);
    // OnAniEnd leaves the speed at 0, so without this a second flip would stand still.
    animator->speed = 1;
    animator->Play(flopType == EFlopType::Luck ? "LuckAni" : "RandomAni");
  }
  if (game) game->PlayClip(audioSource.get(), ESoundName::monopoly_sound_flop);
}

void MonopolyFlopAniMg::OnChange() {
  // The index is a place in the deck, which the game translates into a card type; without a game
  // it is taken as the type itself.
  const int type = game ? game->CardType(flopType, flopIndex) : flopIndex;
  const std::string face = std::string(Pictures::kCardFacePrefix) + CardTypeName(flopType, type);
  if (luckImg) luckImg->SetPicture(face);
  if (randomImg) randomImg->SetPicture(face);
  const auto& memo = flopType == EFlopType::Luck ? luckMemoList : randomMemoList;
  // A type of -1, for an index outside the deck, leaves the text as it was.
  if (tipsText && type >= 0 && type < int(memo.size())) tipsText->SetText(memo[size_t(type)]);
}

void MonopolyFlopAniMg::OnAniEnd() {
  if (animator) animator->speed = 0;
}

}  // namespace Monopoly
