#pragma once
#include <memory>

#include "engine/base/Signal.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace eng {
class AudioSource;
struct AudioClip;
class Button;
class Node;
}  // namespace eng

namespace ClapHandsGame {

class ClapHand;
class HandAI;

/// Runs the bouts: who attacks, what a slap or a dodge earns, the scores and the end.
class GameController : public eng::Component {
 public:
  eng::Ref<eng::Button> blueClicker;
  eng::Ref<eng::Button> redClicker;
  eng::Ref<ClapHand> blueHand;
  eng::Ref<ClapHand> redHand;
  eng::Ref<eng::Node> blueEffect;  ///< slap mark on blue's hand
  eng::Ref<eng::Node> redEffect;   ///< slap mark on red's hand
  eng::Ref<eng::AudioSource> audioSource;
  const eng::AudioClip* piaClip = nullptr;      ///< a slap lands
  const eng::AudioClip* piaNullClip = nullptr;  ///< a slap misses
  const eng::AudioClip* swingClip = nullptr;    ///< a slap begins
  const eng::AudioClip* dodgeClip = nullptr;    ///< a dodge begins
  bool attackIsRed = false;
  int WinScore = 5;
  int blueScore = 0;
  int redScore = 0;
  eng::Signal<int> OnBlueScoreChanged;
  eng::Signal<int> OnRedScoreChanged;
  eng::Signal<> OnGameEnd;

  bool attacked = false;         ///< the attacker has started its slap
  bool hiden = false;            ///< the defender has started a dodge
  bool attackerSuccess = false;  ///< the attacker earned a point this bout
  int endTweenCount = 0;         ///< motions finished this bout
  bool blueIsAI = false;
  std::unique_ptr<HandAI> blueAi;

  GameController();
  ~GameController() override;

  void Initialize(bool blueIsAI, int mAiLevel);
  /// Play has begun: presses count and the computer acts from now on.
  void Play();
  /// The game is over: nothing acts or scores any more.
  void Stop();
  void StartGame();
  void NextGame();

  void OnAttackStart(bool isRed);
  void OnAttack(bool isRed);
  void OnAttackEnd(bool isRed);
  void OnHideTweenStart(bool isRed);
  void OnHideTweenEnd(bool isRed);
  void CurrEnd();

  void PlayPiaSound();
  void PlayPiaNullSound();

  void Update() override;

 private:
  eng::Routine BlueClick(float delayTime);
  /// Arms the bout once play runs: shows the buttons of the people and starts the computer's
  /// slap when it attacks.
  void ArmBout();
  /// A press from that side's button or key; only a shown button takes one.
  void Press(bool isRed);
  void ScoreForAttacker();
  void ShowClicker(eng::Button* clicker, bool show);
  void ShowMark(eng::Node* mark);
  void PlayClip(const eng::AudioClip* clip);
  ClapHand* Hand(bool isRed) const;
  bool IsAttacker(bool isRed) const { return isRed == attackIsRed; }

  bool playing_ = false;
  bool over_ = false;
};

}  // namespace ClapHandsGame
