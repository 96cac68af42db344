#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "catalog/GameConfig.h"
#include "core/DialogService.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"

namespace dp {

enum class EGameSoundName : int32_t { start = 0, end = 1 };

/// The main scene's host of the running minigame: loads it, counts it in, switches play on,
/// takes the winner, opens the end dialog, and removes the game when the player leaves.
class GameBoxMg : public eng::Component {
 public:
  /// The live host, or null.
  static GameBoxMg* Instance();

  eng::Ref<eng::Node> Box2DGo;
  eng::Ref<eng::Node> ExitGo;
  eng::Ref<eng::AudioSource> audioSource;
  std::vector<const eng::AudioClip*> audioClipList;
  std::shared_ptr<IGameInfoItem> gameDataInfo;
  bool IsScore = false;
  std::string JoinGameName;
  bool isJoin = false;

  void AddGame(const std::string& name);
  void GameStart();
  void GameEnd(bool isRedWin, std::function<void()> callback = nullptr);
  void RefreshGame();
  void ExitGame();
  static std::shared_ptr<IOpenDialogData> IsRedWin(bool isRedWin);
  bool IsBoxHaveGame() const;
  /// The loaded minigame's node (not one being removed), or null.
  eng::Node* CurrentGame() const;
  void removeGame();
  void GameEndAfter();
  void PlaySound(EGameSoundName name);
  void OnScore();
  /// The rating rule: should the prompt show for the stored day d (rounded) and today?
  static bool ShouldPrompt(float storedDay, int today);

  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  eng::Routine JoinRoutine();
  eng::Routine StartRoutineAfterCountdown(eng::Ref<eng::Node> game);
  eng::Routine EndRoutine(bool isRedWin, std::function<void()> callback);
  eng::Routine ScoreRoutine();
  void ReportScores();
  std::string shownRed_, shownBlue_;
};

}  // namespace dp
