#pragma once
#include "core/GamePrefabBaseMg.h"

namespace eng {
class AudioSource;
struct AudioClip;
}  // namespace eng

namespace MonkeyJumping {

class MonkeyMg;

/// Monkey climb as the host sees it: bouts of a race up two plank stacks, a point for the
/// first monkey onto its top plank, and the end at the first side to two bouts.
class MonkeyJumpingGameMg : public dp::GamePrefabBaseMg {
 public:
  eng::Ref<MonkeyMg> mMonkeyMgRed, mMonkeyMgBlue;
  eng::Ref<eng::AudioSource> audioSource;
  const eng::AudioClip* audioClipJump = nullptr;
  const eng::AudioClip* audioClipDown = nullptr;
  const eng::AudioClip* audioClipBanana = nullptr;
  eng::Ref<eng::Node> redBadge, blueBadge;

  /// The bout is decided: a monkey reached its top plank; everything stops until the next.
  bool GameFinsh = false;

  /// A new bout: both monkeys back on the ground, the bananas back on top.
  void RefreshGame();
  void PlaySound(bool isJump);
  /// The first monkey onto its top plank takes the bout; false for any later claim.
  bool ClaimBout(bool isRed);
  /// The bout's point, once its banana has reached the monkey.
  void OnGarde(bool isRedWin);

 protected:
  void InitData() override;
  void InitView() override {}
  void GameStart() override { RefreshGame(); }
  void GameEndCallback() override {}
  void OnRemoveView() override {}
};

}  // namespace MonkeyJumping
