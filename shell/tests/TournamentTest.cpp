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
  AppContext context;
  eng::Engine engine{Options()};
  std::vector<nlohmann::json> trace;

  static eng::Engine::Options Options() {
    eng::Engine::Options o;
    o.dataFolder = DP_SOURCE_DATA;
    return o;
  }
  void SetUp() override {
    eng::Trace::SetSink([this](nlohmann::json&& j) { trace.push_back(std::move(j)); });
    engine.store().SetNumber("Game_AdsEnabled", 0);
    GameApp::Install(engine, {});
    Run(1.5f);
  }
  void TearDown() override { eng::Trace::SetSink(nullptr); }
  void Run(float seconds) {
    for (int i = 0; i < int(seconds * 60); ++i) engine.Frame(1.f / 60);
  }
  std::string LastOpened() const {
    for (auto it = trace.rbegin(); it != trace.rend(); ++it)
      if ((*it)["ev"] == "dialog_open") return (*it)["name"];
    return "";
  }
  // Plays the results one slot after another, as the end dialog reports them.
  void Finish(std::initializer_list<EMatchState> results) {
    for (EMatchState s : results) {
      MatchMg::Instance().UpdateMatch(s);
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
    EXPECT_EQ(drawn.size(), 5u);
  }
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
  EXPECT_EQ(MatchMg::Instance().GameIndex, 4);
  Finish({EMatchState::Red});
  EXPECT_EQ(LastOpened(), "PkEndResult");
  auto* end = EndDialog();
  ASSERT_NE(end, nullptr);
  EXPECT_EQ(end->GardeTxt->text(), "3/5");
  EXPECT_TRUE(end->redLigth->activeSelf());
  EXPECT_FALSE(end->blueLigth->activeSelf());
  // Only the side with more won slots wears the badge.
  for (auto* role : engine.scene().root()->GetComponentsInChildren<PkResultRole>())
    EXPECT_EQ(role->WinIcoGo->activeSelf(), role->IsRed);
}

}  // namespace
}  // namespace dp
