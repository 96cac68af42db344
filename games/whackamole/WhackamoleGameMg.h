#pragma once
#include <string>
#include <vector>

#include "core/GamePrefabBaseMg.h"
#include "engine/input/PointerEvents.h"
#include "games/whackamole/MouseTypes.h"

namespace eng {
class AudioSource;
struct AudioClip;
}  // namespace eng

namespace WhackamoleGame {

class MouseBoxMg;

/// The whack-a-mole minigame as the host sees it: the score rule (a red mole is red's point,
/// a blue mole blue's, whoever hits it; first to 30), the sounds, and the ripples of taps
/// that hit no mole. The holes run themselves once play starts.
class WhackamoleGameMg : public dp::GamePrefabBaseMg, public eng::IPointerClickHandler {
 public:
  /// The running game, through the host (null while none is loaded).
  static WhackamoleGameMg* Instance();

  eng::Ref<eng::Node> gameBoxRt;             ///< the board; taps on it that no mole takes ripple
  std::string triggerAniPrefab;              ///< the tap-ripple template
  eng::Ref<eng::AudioSource> audioSource;
  std::vector<const eng::AudioClip*> audioClipList;  ///< clips named "show" and "pia"
  std::vector<eng::Ref<eng::Node>> triggerAinList;   ///< ripples, reused once hidden
  /// The holes in board order (rows from the top, left to right), as the keys name them.
  std::vector<eng::Ref<MouseBoxMg>> holes;

  /// One more point for the side; the first side to the win score ends the game.
  void OnGarde(bool isRedWin);
  void PlaySound(EMouseSound name);

  void OnPointerClick(eng::PointerEventData& data) override;
  void Update() override;

 protected:
  void InitData() override;
  void InitView() override {}
  void GameStart() override {}
  void GameEndCallback() override {}
  void OnRemoveView() override {}

 private:
  const eng::AudioClip* FindClip(EMouseSound name) const;
  eng::Node* FreeRipple();
  /// A ripple where a press hit no mole, in the colour of the side that pressed.
  void Ripple(eng::Vec2 screenPoint, bool red);
  void ReadKeys(bool red);
};

}  // namespace WhackamoleGame
