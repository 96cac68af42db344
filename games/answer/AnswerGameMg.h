#pragma once
#include <array>
#include <vector>

#include "core/GamePrefabBaseMg.h"
#include "games/answer/AnswerTypes.h"

namespace eng {
class AudioSource;
struct AudioClip;
}  // namespace eng

namespace AnswerGame {

class AnswerRoleMg;

/// The arithmetic duel as the host sees it: one question for both sides at a time, the first
/// answer decides it, first to ten points wins.
class AnswerGameMg : public dp::GamePrefabBaseMg {
 public:
  eng::Ref<eng::AudioSource> audioSource;
  const eng::AudioClip* audioClipOk = nullptr;
  const eng::AudioClip* audioClipNo = nullptr;
  eng::Ref<AnswerRoleMg> mAnswerRoleMgRed;
  eng::Ref<AnswerRoleMg> mAnswerRoleMgBlue;
  /// Answering is open. It only ever opens with a new question while the game runs.
  bool isChoose = true;
  static constexpr std::array<EAnswerTitleType, 4> answerTitleTypeArr{
      EAnswerTitleType::add, EAnswerTitleType::subtract, EAnswerTitleType::cheng, EAnswerTitleType::chu};

  /// The live minigame, or null when none runs.
  static AnswerGameMg* Instance() { return instance_.get(); }

  /// A new question on both sides, and answering open.
  void RefreshGame();
  /// True when a side's tap may still decide the current question.
  bool CanChoose() const;
  /// A side answers: the first call while answering is open locks it for both sides, reports
  /// the answer and returns true; any later one returns false.
  bool Lock(bool isRed, bool correct);
  /// The answer's mark has played: score it and move on.
  void OnChoose(bool correct, bool isRed);
  void OnGarde(bool red, bool correct);
  void PlaySound(bool correct);

  static IAnswerTitle InitTitle();
  static IAnswerResult InitResult(int result);
  /// A whole number from [1, maxNum) other than exclude and every number in list.
  static int RandomNum(const std::vector<int>& list, int exclude, int maxNum);

 protected:
  void InitData() override;
  void InitView() override {}
  void GameStart() override;
  void GameEndCallback() override;
  void OnRemoveView() override {}

 private:
  eng::Routine NextQuestion();
  static eng::Ref<AnswerGameMg> instance_;
};

}  // namespace AnswerGame
