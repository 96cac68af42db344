#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "context/PureSingleton.h"
#include "engine/base/Object.h"
#include "engine/base/Signal.h"
#include "engine/routine/Routine.h"

namespace eng { class Component; }

namespace dp {

/// One catalog entry. Its GamePrefabName is the key of a game everywhere.
struct IGameInfoItem {
  std::string cnName;
  std::string Name;
  std::string Memo;
  std::string GamePrefabName;
  bool IsLandscape = false;
  bool IsFinish = true;
};

struct IGameInfo {
  std::vector<std::shared_ptr<IGameInfoItem>> GameInfoList;
};

/// The catalog of minigames in the current language, kept in the built-in list order.
class GameConfig : public PureSingleton<GameConfig> {
 public:
  eng::Signal<> InitEndAfter;
  eng::Ref<eng::Component> mUIMg;
  std::optional<IGameInfo> GameInfo;
  bool GameInfoLangSetEnd = false;
  const std::vector<std::string> gameNameList = {
      "PingPongGame", "NinjaEscapeGame", "KnifeGame", "HorseRacingGame", "BullfightGame", "ConnectionGame",
      "FoodieGame", "SuperMinersGame", "ClapHandsGame", "TankGame", "FlopGame", "MonopolyGame",
      "PinballGame", "BrushWarGame", "CatchAnimalsGame", "CountFishGame", "MonkeyJumpingGame", "AnswerGame",
      "SkyscraperGame", "MazeGame", "MusicGame", "RoadWarGame", "KanGarooGame", "SnakeGame",
      "ArcheryGame", "CatGame", "BirdGame", "WhackamoleGame", "BouncyBallGame", "ShootGame",
      "JavelinKingGame", "HockeyGame"};
  const std::vector<std::string> GameNoFinshList = {"JavelinKingGame", "HockeyGame"};

  /// Keeps the dialog manager and starts reading the catalog of language (a language name such
  /// as "English", which picks gameInfo_<language>.json) on it.
  void Init(eng::Component* m, const std::string& language);
  /// The reading routine (also run after a language change).
  eng::Routine GetJosn(std::string language);
  void InitGame();
  void OnGameSort();
  /// Parses a catalog file's text; false when it is not a catalog.
  bool Load(const std::string& text);

  std::shared_ptr<IGameInfoItem> GetGameInfoItem(const std::string& prefabName) const;
  std::vector<std::shared_ptr<IGameInfoItem>> GetFinishGame() const;
  /// True when a template named "GamePrefabs/" + name exists.
  static bool HasTemplate(const std::string& prefabName);
};

}  // namespace dp
