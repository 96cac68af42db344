// The exit control sits on the middle line over the tap games' halves: a press on it leaves the
// game and is nobody's tap, while a press just beside it is still the side's.
#include <gtest/gtest.h>

#include <string>

#include "catalog/GameConfig.h"
#include "core/GameMg.h"
#include "core/MatchMg.h"
#include "tests/fixtures/InProcessGame.h"

namespace {
using testing_support::InProcessGame;

// Games that read their presses by half, each showing a side's press at once: a score, a
// throw, a shot, a released block.
const char* const kTapGames[] = {"HorseRacingGame", "KnifeGame", "FoodieGame", "SkyscraperGame"};

class ExitPress : public InProcessGame {
 public:
  using InProcessGame::InProcessGame;

  eng::Node* exit() { return Find("ExitGo"); }
  eng::Vec2 ExitPoint(float up) {
    eng::Node* n = exit();
    return n->TransformPoint(n->rectMin() + n->size() * 0.5f) + eng::Vec2{0, up};
  }
  /// Runs until a new trace line of that kind and name.
  bool UntilNext(const std::string& ev, const std::string& name, float seconds = 10) {
    const size_t seen = All(ev, "name", name).size();
    return RunUntil([&] { return All(ev, "name", name).size() > seen; }, seconds);
  }
  /// Whether a side scored or acted in the trace from line `from` on.
  bool Acted(size_t from, const char* side) const {
    for (size_t i = from; i < trace.size(); ++i) {
      const nlohmann::json& j = trace[i];
      const std::string ev = j.value("ev", "");
      if (ev == "score" && j.value("side", "") == side) return true;
      if (ev == "game_event" && j.contains("value") && j["value"] == side) return true;
    }
    return false;
  }
  bool Left(const std::string& game) const { return !All("analytics", "name", "Exit_" + game).empty(); }
  void MouseClick(eng::Vec2 p) {
    engine.input().QueueMouseButton(true, p);
    Frame();
    engine.input().QueueMouseButton(false, p);
    Frame();
  }
};

enum class How { Tap, QuickTap, Mouse };

struct Case {
  const char* name;
  float up;  ///< from the control's centre, which lies on the middle line
  float right;
  How how;
  bool blueActs, redActs, leaves;
};

const Case kCases[] = {
    {"a tap on the control in blue's half", 30, 0, How::Tap, false, false, true},
    {"down and up inside one frame on the control", 30, 0, How::QuickTap, false, false, true},
    {"a tap on the control in red's half", -30, 0, How::Tap, false, false, true},
    {"a mouse click on the control", 30, 0, How::Mouse, false, false, true},
    {"a tap just above the control", 70, 0, How::Tap, true, false, false},
    {"a tap just right of the control", 30, 70, How::Tap, true, false, false},
};

TEST(ExitPressTest, APressOnTheExitControlIsNoTapAndOneBesideItIs) {
  for (const char* game : kTapGames) {
    for (const Case& c : kCases) {
      SCOPED_TRACE(std::string(game) + ": " + c.name);
      ExitPress run(game, /*vsHuman=*/true, 1);
      ASSERT_TRUE(run.UntilPlay());
      run.Run(1);
      const eng::Vec2 at = run.ExitPoint(c.up) + eng::Vec2{c.right, 0};
      const size_t mark = run.trace.size();
      if (c.how == How::Tap) run.Tap(at);
      else if (c.how == How::QuickTap) run.QuickTap(at);
      else run.MouseClick(at);
      EXPECT_EQ(run.Acted(mark, "blue"), c.blueActs);
      EXPECT_EQ(run.Acted(mark, "red"), c.redActs);
      EXPECT_EQ(run.Left(game), c.leaves);
      EXPECT_EQ(run.HostPlaying(), !c.leaves);
    }
  }
}

TEST(ExitPressTest, InATournamentThePressLeavesTheSlotsGameAndGivesBlueNothing) {
  ExitPress run("", /*vsHuman=*/true, 1);  // from the home screen
  ASSERT_TRUE(run.UntilNext("dialog_open", "GameHome"));
  run.Run(1.5f);
  run.TapNode("matchGo");
  ASSERT_TRUE(run.UntilNext("dialog_open", "PkHome"));
  run.Run(0.8f);
  run.TapNode("BtnUserGo");
  ASSERT_TRUE(run.UntilNext("dialog_open", "PkGameInfo"));
  run.Run(0.8f);
  // The draw is random: the first slot is made a tap game.
  auto& match = dp::MatchMg::Instance();
  match.GameListArr[size_t(match.GameIndex)] = dp::GameConfig::Instance().GetGameInfoItem("HorseRacingGame");
  run.TapNode("BtnNext");
  ASSERT_TRUE(run.UntilPlay());
  run.Run(1);
  const size_t mark = run.trace.size();
  run.Tap(run.ExitPoint(30));
  EXPECT_FALSE(run.Acted(mark, "blue"));
  EXPECT_TRUE(run.Left("HorseRacingGame"));
  ASSERT_TRUE(run.UntilNext("dialog_open", "GameHome", 2));
  EXPECT_TRUE(dp::GameMg::Instance().IsMatchMode) << "leaving keeps the tournament as it was";
  EXPECT_TRUE(run.All("game_end").empty());
}

}  // namespace
