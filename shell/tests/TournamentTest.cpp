/*
 * Drives a five-slot tournament inside this process and checks the draw, the point where the match
 * is decided and the result dialog. Each test starts at the home screen that the fixture has run
 * up to. Except in the draw test, MatchPk then begins a match and results go straight to
 * UpdateMatch, so no game is played. Dialogs move on only while frames run, so the tests call Run
 * before reading the trace or the scene.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "core/GameMg.h"
#include "core/MatchMg.h"
#include "context/PureSingleton.h"
#include "engine/Engine.h"
#include "engine/base/Trace.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/GameApp.h"
#include "shell/PkEndDialog.h"
#include "shell/PkResultRole.h"

namespace dp {
namespace {

// The whole application in this process, past start-up to the home screen, with the trace
// collected so a test reads which dialogs opened, as the harness would.
class Tournament : public ::testing::Test {
 protected:
  // Members are built in this order and destroyed in reverse, so the context exists before the
  // engine and outlives it, while the trace goes first.
  AppContext context;
  eng::Engine engine{Options()};
  std::vector<nlohmann::json> trace;

  static eng::Engine::Options Options() {
    eng::Engine::Options o;
    o.dataFolder = DP_SOURCE_DATA;
    return o;
  }
  void SetUp() override {
    // The sink and the stored ads number come before Install, so start-up already runs with both
    // in place.
    eng::Trace::SetSink([this](nlohmann::json&& j) { trace.push_back(std::move(j)); });
    engine.store().SetNumber("Game_AdsEnabled", 0);
    GameApp::Install(engine, {});
    Run(1.5f);
  }
  // The sink captures this fixture, and the trace is destroyed before the engine, so a later event
  // must not reach it.
  void TearDown() override { eng::Trace::SetSink(nullptr); }
  void Run(float seconds) {
    // The frame count is cut to a whole number: 0.02 s gives 1.2, so one frame, and anything under
    // a sixtieth of a second runs none.
    for (int i = 0; i < int(seconds * 60); ++i) engine.Frame(1.f / 60);
  }
  // Searches from the newest line back; an empty string means no dialog has opened yet.
  std::string LastOpened() const {
    for (auto it = trace.rbegin(); it != trace.rend(); ++it)
      if ((*it)["ev"] == "dialog_open") return (*it)["name"];
    return "";
  }
  // Plays the results one slot after another, as the end dialog reports them.
  void Finish(std::initializer_list<EMatchState> results) {
    for (EMatchState s : results) {
      MatchMg::Instance().UpdateMatch(s);
      // Gives the dialog that follows a result time to open before the next result is reported.
      Run(0.5f);
    }
  }
  PkEndDialog* EndDialog() { return engine.scene().root()->GetComponentInChildren<PkEndDialog>(); }
};

TEST_F(Tournament, DrawsFiveDistinctPlayableGames) {
  std::set<std::string> seen;
  for (int round = 0; round < 20; ++round) {
    MatchMg::Instance().RefreshPkGame();
    std::set<std::string> drawn;
    for (auto& g : MatchMg::Instance().GameListArr) {
      ASSERT_TRUE(g);
      EXPECT_NE(g->GamePrefabName, "JavelinKingGame");
      EXPECT_NE(g->GamePrefabName, "HockeyGame");
      drawn.insert(g->GamePrefabName);
      seen.insert(g->GamePrefabName);
    }
    // The set drops repeats, so a game drawn twice in one round would leave fewer than five names.
    EXPECT_EQ(drawn.size(), 5u);
  }
  // Twenty identical draws would leave exactly five names here.
  EXPECT_GT(seen.size(), 5u) << "the draw never varies";
}

TEST_F(Tournament, ThreeStraightWinsEndItAtTheThirdSlot) {
  MatchMg::Instance().MatchPk();
  Run(0.5f);
  EXPECT_EQ(LastOpened(), "PkHome");
  EXPECT_TRUE(GameMg::Instance().IsMatchMode);
  Finish({EMatchState::Blue, EMatchState::Blue});
  EXPECT_EQ(LastOpened(), "PkGameInfo");
  Finish({EMatchState::Blue});
  EXPECT_EQ(LastOpened(), "PkEndResult");
  auto& m = MatchMg::Instance();
  // Slots count from zero, so 2 is the third; with three wins of five the last two slots cannot
  // change the winner and stay Idle.
  EXPECT_EQ(m.GameIndex, 2);
  EXPECT_EQ(m.GameMatchTypeArr[3], EMatchState::Idle);
  EXPECT_EQ(m.GameMatchTypeArr[4], EMatchState::Idle);
  auto* end = EndDialog();
  ASSERT_NE(end, nullptr);
  EXPECT_EQ(end->GardeTxt->text(), "3/5");
  EXPECT_FALSE(end->redLigth->activeSelf());
  EXPECT_TRUE(end->blueLigth->activeSelf());
}

TEST_F(Tournament, FiveGamesWhenTheSidesTakeTurns) {
  MatchMg::Instance().MatchPk();
  Run(0.5f);
  Finish({EMatchState::Red, EMatchState::Blue, EMatchState::Red, EMatchState::Blue});
  EXPECT_EQ(LastOpened(), "PkGameInfo");
  // At two wins each, the last slot decides.
  EXPECT_EQ(MatchMg::Instance().GameIndex, 4);
  Finish({EMatchState::Red});
  EXPECT_EQ(LastOpened(), "PkEndResult");
  auto* end = EndDialog();
  ASSERT_NE(end, nullptr);
  // Five games were played here and three in the straight win, yet both read 3/5: the first number
  // is the winner's wins, not the games played.
  EXPECT_EQ(end->GardeTxt->text(), "3/5");
  EXPECT_TRUE(end->redLigth->activeSelf());
  EXPECT_FALSE(end->blueLigth->activeSelf());
  // Only the side with more won slots wears the badge.
  for (auto* role : engine.scene().root()->GetComponentsInChildren<PkResultRole>())
    EXPECT_EQ(role->WinIcoGo->activeSelf(), role->IsRed);
}

// The box a node covers on the canvas, turned and scaled as drawn.
struct Box {
  eng::Vec2 min, max;
  // The comparisons are strict, so boxes that only share an edge do not overlap.
  bool Overlaps(const Box& o) const { return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y; }
};
Box CanvasBox(eng::Node* n) {
  const eng::Vec2 a = n->rectMin(), b = a + n->size();
  // Starts inside out so that the first corner sets both ends. All four corners are needed because
  // on a turned node any of them can be the outermost; the box then encloses more than the node
  // itself.
  Box box{{1e9f, 1e9f}, {-1e9f, -1e9f}};
  for (eng::Vec2 corner : {a, b, eng::Vec2{a.x, b.y}, eng::Vec2{b.x, a.y}}) {
    const eng::Vec2 p = n->TransformPoint(corner);
    box.min = {std::min(box.min.x, p.x), std::min(box.min.y, p.y)};
    box.max = {std::max(box.max.x, p.x), std::max(box.max.y, p.y)};
  }
  return box;
}

// Whoever wins and by however much, the share of games and both counts stand clear of the
// winner's portrait, from the dialog's first frame to its settled look (the leading count
// grows to 1.2 on the way).
TEST_F(Tournament, TheResultKeepsItsNumbersOffThePortrait) {
  using S = EMatchState;
  const std::vector<std::vector<S>> endings = {
      {S::Red, S::Red, S::Red}, {S::Blue, S::Blue, S::Blue}, {S::Red, S::Blue, S::Red, S::Blue, S::Red},
      {S::Blue, S::Red, S::Blue, S::Red, S::Blue}};
  for (const auto& ending : endings) {
    SCOPED_TRACE(ending.size());
    MatchMg::Instance().MatchPk();
    Run(0.5f);
    // No frames run between these results, unlike in Finish, so the first check below sees the
    // dialog one frame after the last result.
    for (S s : ending) MatchMg::Instance().UpdateMatch(s);
    // The steps add up, so the checks fall at about 0.02, 0.3, 0.9 and 2.4 s, while the messages
    // print only the step.
    for (float t : {0.02f, 0.3f, 0.6f, 1.5f}) {
      Run(t);
      auto* end = EndDialog();
      ASSERT_NE(end, nullptr);
      const Box face = CanvasBox(end->RoleGo->node());
      EXPECT_FALSE(CanvasBox(end->GardeTxt->node()).Overlaps(face)) << "the share at " << t;
      for (auto* role : engine.scene().root()->GetComponentsInChildren<PkResultRole>()) {
        EXPECT_FALSE(CanvasBox(role->numTxt->node()).Overlaps(face)) << "a count at " << t;
        // Checked for both sides, whether or not the crown is showing.
        EXPECT_FALSE(CanvasBox(role->WinIcoGo.get()).Overlaps(face)) << "a crown at " << t;
        EXPECT_FALSE(CanvasBox(role->numTxt->node()).Overlaps(CanvasBox(end->GardeTxt->node()))) << t;
      }
    }
    // The old dialog has to be gone before the next ending, or EndDialog could find it instead of
    // the new one.
    engine.scene().root()->GetComponentInChildren<PkEndDialog>()->Close();
    Run(0.5f);
  }
}

}  // namespace
}  // namespace dp
