#include <gtest/gtest.h>

#include <string>

#include "core/GameMg.h"
#include "context/PureSingleton.h"
#include "engine/Engine.h"
#include "engine/base/Trace.h"
#include "engine/scene/Node.h"
#include "games/answer/AnswerGameMg.h"
#include "games/answer/AnswerResultBoxMg.h"
#include "games/answer/AnswerResultItemMg.h"
#include "games/answer/AnswerRoleMg.h"

namespace AnswerGame {
namespace {

// The minigame's entry component on its own, without a host or a template: enough to see
// who scores and when answering is open.
class AnswerRulesTest : public ::testing::Test {
 protected:
  dp::AppContext context;
  eng::Engine engine{eng::Engine::Options{}};
  AnswerGameMg* game = eng::Node::Create("AnswerGame", engine.scene().root())->AddComponent<AnswerGameMg>();

  void Play() { dp::GameMg::Instance().SetIsGameStart(true); }
};

TEST_F(AnswerRulesTest, RightScoresForTheAnswererWrongForTheOpponent) {
  struct Case {
    bool red, correct;
    int redScore, blueScore;
  };
  const Case cases[] = {{true, true, 1, 0}, {true, false, 0, 1}, {false, true, 0, 1}, {false, false, 1, 0}};
  for (const Case& c : cases) {
    game->SetRedScore(0);
    game->SetEnemyScore(0);
    game->OnGarde(c.red, c.correct);
    EXPECT_EQ(game->GardeVal(), c.redScore) << "red answered " << c.red << ", right " << c.correct;
    EXPECT_EQ(game->GardeEnemyVal(), c.blueScore) << "red answered " << c.red << ", right " << c.correct;
  }
}

TEST_F(AnswerRulesTest, NineAllGoesOnAndTheFirstTenEndsOnce) {
  Play();
  for (int i = 0; i < 9; ++i) {
    game->OnGarde(true, true);
    game->OnGarde(true, false);
  }
  EXPECT_EQ(game->GardeVal(), 9);
  EXPECT_EQ(game->GardeEnemyVal(), 9);
  EXPECT_FALSE(game->HasEnded());

  game->OnGarde(false, true);
  EXPECT_TRUE(game->HasEnded());
  EXPECT_EQ(game->GardeEnemyVal(), 10);
  EXPECT_FALSE(dp::GameMg::Instance().IsGameStart());

  // Nothing moves after the end: no more points, no new question, no answer accepted.
  game->OnGarde(true, true);
  game->OnChoose(true, true);
  game->RefreshGame();
  EXPECT_EQ(game->GardeVal(), 9);
  EXPECT_EQ(game->GardeEnemyVal(), 10);
  EXPECT_FALSE(game->Lock(true, true));
}

TEST_F(AnswerRulesTest, AnsweringOpensWithPlayAndTheFirstAnswerLocksIt) {
  EXPECT_FALSE(game->Lock(true, true)) << "the countdown is still running";
  game->RefreshGame();
  EXPECT_FALSE(game->CanChoose());

  Play();
  EXPECT_TRUE(game->CanChoose());
  EXPECT_TRUE(game->Lock(false, true));
  EXPECT_FALSE(game->Lock(true, true)) << "only the first answer counts";
  game->RefreshGame();
  EXPECT_TRUE(game->Lock(true, false)) << "a new question opens answering again";
}

// Blue against the computer on hard, with nothing but its answer row: every thinking time is
// drawn from 2 to 4 s and about 65 % of its answers are right.
TEST_F(AnswerRulesTest, HardComputerThinksTwoToFourSecondsAndIsRightTwoTimesInThree) {
  auto& gm = dp::GameMg::Instance();
  gm.PkType = dp::EPKType::AI;
  gm.GameMode = dp::EGameMode::hard;
  eng::Node* side = eng::Node::Create("RoleBlue", engine.scene().root());
  auto* role = side->AddComponent<AnswerRoleMg>();
  role->isRed = false;
  eng::Node* row = eng::Node::Create("ResultBox", side);
  auto* box = row->AddComponent<AnswerResultBoxMg>();
  for (int i = 0; i < 3; ++i)
    box->mResultItemList.push_back(eng::Node::Create("Result_" + std::to_string(i), row)->AddComponent<AnswerResultItemMg>());
  role->mAnswerResultBoxMg = box;
  game->mAnswerRoleMgBlue = role;
  engine.Frame(1.f / 60);  // the side learns it is the computer before its first frame
  ASSERT_TRUE(role->isAi);

  int right = 0, answers = 0;
  eng::Trace::SetSink([&](nlohmann::json&& j) {
    if (j.value("name", "") != "answer") return;
    ++answers;
    right += j["value"] == "blue_right";
  });
  Play();
  constexpr int kQuestions = 3000;
  for (int q = 0; q < kQuestions; ++q) {
    EXPECT_GE(role->aiChooseMaxTime, 2.f);
    EXPECT_LE(role->aiChooseMaxTime, 4.f);
    role->aiChooseTime = role->aiChooseMaxTime;  // its time is up
    role->OnAi();
    game->RefreshGame();
  }
  eng::Trace::SetSink(nullptr);
  EXPECT_FLOAT_EQ(role->aiCorrectGain, 0.65f);
  EXPECT_EQ(answers, kQuestions);
  EXPECT_NEAR(double(right) / kQuestions, 0.65, 0.03);
}

}  // namespace
}  // namespace AnswerGame
