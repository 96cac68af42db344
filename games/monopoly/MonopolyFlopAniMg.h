#pragma once
#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "engine/scene/Component.h"
#include "games/monopoly/MonopolyTypes.h"

namespace eng {
class Animator;
class AudioSource;
class Image;
class Text;
}  // namespace eng

namespace Monopoly {

class MonopolyGameMg;

/// The turn of one card: the flip animation swaps the back for the drawn card's face half-way
/// (`OnChange`) and freezes at its end (`OnAniEnd`).
class MonopolyFlopAniMg : public eng::Component {
 public:
  EFlopType flopType = EFlopType::Luck;
  eng::Ref<eng::Animator> animator;
  eng::Ref<eng::Text> tipsText;
  eng::Ref<eng::Image> luckImg, randomImg;
  std::string luckSpr, randomSpr;  ///< the two decks' backs
  eng::Ref<eng::Image> normalImg;  ///< the card at rest
  eng::Ref<eng::AudioSource> audioSource;
  eng::Ref<MonopolyGameMg> game;
  std::vector<std::string> luckMemoList, randomMemoList;
  int flopIndex = 0;

  /// Takes the card texts of the current language.
  void Awake() override;
  /// Face down: the animation hidden, the backs back, no text.
  void Init();
  /// Turns the card over to show the drawn card `index`.
  void OnFlop(int index);
  void OnChange();
  void OnAniEnd();

 private:
  const std::string& Back() const { return flopType == EFlopType::Luck ? luckSpr : randomSpr; }
  void OnEvent(const std::string& name);
};

}  // namespace Monopoly
