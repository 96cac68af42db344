#pragma once
#include <array>
#include <cstdint>

#include "core/GameMg.h"
#include "core/IScoreBoard.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "games/bullfight/BullfightTuning.h"

namespace eng {
class Animator;
class AudioSource;
class Node;
class Text;
}  // namespace eng

namespace BullFightGame {

class TapRipples;

/// The bullfight: every tap in a side's half pushes the two bulls toward the other side; the
/// side that drives them to the far gate wins the bout, and two bouts win the game. It keeps
/// its own scores and talks to the host directly instead of deriving from the minigame base.
class BullFightGameMg : public eng::Component, public dp::IScoreBoard {
 public:
  enum class EAniType : int32_t { Idle = 0, Run = 1 };

  eng::Ref<eng::Node> GameBoxRt;  ///< the fighting pair; its anchored y is the rope position
  eng::Ref<eng::Node> TriggerIcoGo;
  eng::Ref<eng::Animator> RedAnimator, BlueAnimator;
  eng::Ref<eng::AudioSource> RedAudioSource, BlueAudioSource;
  eng::Ref<eng::AudioSource> BoutAudioSource;  ///< the cheer when a bout is won
  eng::Ref<TapRipples> Ripples;
  eng::Ref<eng::Text> GardeText;
  int32_t GardeVal = 0;  ///< red's bouts
  eng::Ref<eng::Text> GardeEnemyText;
  int32_t GardeEnemyVal = 0;  ///< blue's bouts
  int GameIndex = 0;          ///< bouts played
  bool IsAi = false;
  float TipsLostTime = kTuning.TipsLostTime;
  float redClickTime = 0, blueClickTime = 0;
  float aiClickTime = kTuning.aiClickTime;
  float beAiClickTime = 0;
  float distMove = kTuning.distMove;
  EAniType redPlayType = EAniType::Idle, bluePlayType = EAniType::Idle;

  /// The game's own set-up: no bouts played, both scores "00".
  void GameStart();
  /// A bout's set-up: the pair at the centre, both bulls idle.
  void Init();
  /// A tap at screen height y: red's below the middle, blue's above (people only).
  void onMouseClick(float y);
  void onBlueClick();
  void onAiClick();
  /// Moves the pair one step for the side and ends the bout at the gate.
  void onDist(dp::EPkRole role);
  void playAni(EAniType type, dp::EPkRole role);
  void onPlayStopAni();
  void onTriggerAni();
  void OnGarde(bool isRedWin);
  /// A bout has ended: the next one, or the end of the game after a side's second win.
  void GameEnd(bool isRedWin);
  void RefreshGame();

  eng::Text* RedScoreText() const override;
  eng::Text* BlueScoreText() const override;

  void Start() override;
  void Update() override;

 private:
  eng::Routine Flash();
  void Push(dp::EPkRole role);
  void PlayOnce(eng::AudioSource* source) const;
  void EndGame();
  static bool Playing();

  bool ended_ = false;
};

}  // namespace BullFightGame
