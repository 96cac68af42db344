// The skyscraper race through the real host on the headless clock, with the blocks' physics:
// touches at screen points, then what a player sees (score texts, the towers, the winner).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/GameBoxMg.h"
#include "core/GameMg.h"
#include "context/PureSingleton.h"
#include "engine/Engine.h"
#include "engine/base/Trace.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "games/skyscraper/SkyscraperFactoryMg.h"
#include "games/skyscraper/SkyscraperGameMg.h"
#include "games/skyscraper/SkyscraperHouseMg.h"
#include "games/skyscraper/SkyscraperSlider.h"
#include "shell/GameApp.h"

namespace SkyscraperGame {
namespace {
const eng::Vec2 kRedTap{560, 600}, kBlueTap{560, 1800};

class SkyscraperHostTest : public ::testing::Test {
 protected:
  dp::AppContext context;
  eng::Engine engine{Options()};
  std::vector<nlohmann::json> events;
  int finger = 1;
  float frame = 1.f / 60;  ///< the headless clock's frame

  static eng::Engine::Options Options() {
    eng::Engine::Options o;
    o.dataFolder = DP_SOURCE_DATA;
    return o;
  }
  ~SkyscraperHostTest() override { eng::Trace::SetSink(nullptr); }

  void Launch(bool vsHuman, int difficulty = 2) {
    eng::Trace::SetSink([this](nlohmann::json&& j) { events.push_back(std::move(j)); });
    engine.store().SetNumber("Game_AdsEnabled", 0);
    dp::GameApp::Install(engine, {"SkyscraperGame", vsHuman, difficulty});
    ASSERT_TRUE(RunUntil([] { return dp::GameMg::Instance().IsGameStart(); }, 10));
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame(frame);
  }
  bool RunUntil(const std::function<bool()>& done, float seconds) {
    for (int i = 0; i < int(seconds / frame); ++i) {
      if (done()) return true;
      engine.Frame(frame);
    }
    return done();
  }
  SkyscraperGameMg* Game() const { return SkyscraperGameMg::Instance(); }
  SkyscraperFactoryMg* Side(bool red) const { return (red ? Game()->redFactory : Game()->blueFactory).get(); }
  std::string Shown(bool red) const { return (red ? Game()->GardeText : Game()->GardeEnemyText)->text(); }
  eng::Vec2 Gravity() { return engine.physics().gravity(); }
  int Count(const std::string& name, const std::string& side) const {
    int n = 0;
    for (const auto& e : events)
      if (e.value("ev", "") == "game_event" && e.value("name", "") == name && e.value("value", "") == side) ++n;
    return n;
  }

  // A finger that lands and lifts at once on the side's half.
  void Tap(bool red) {
    const int id = finger++;
    engine.input().QueueTouch(id, eng::TouchPhase::Began, red ? kRedTap : kBlueTap);
    engine.input().QueueTouch(id, eng::TouchPhase::Ended, red ? kRedTap : kBlueTap);
    Frames(1);
  }
  // Waits for a hanging block and lets it go as the computer aims: about 96 units before the
  // centre, heading in, so it lands on the tower.
  void AimedDrop(bool red) {
    SkyscraperFactoryMg* side = Side(red);
    ASSERT_TRUE(RunUntil([side] { return side->HasHouse(); }, 3));
    ASSERT_TRUE(RunUntil([side] {
      const float x = side->mSlider->x(), v = side->mSlider->_speed;
      return std::abs(x) >= 93 && std::abs(x) <= 100 && (x > 0) != (v > 0);
    }, 6));
    Tap(red);
    EXPECT_FALSE(side->HasHouse());
  }
  // Drops aimed blocks until the tower holds n (a block now and then slides off a narrow top).
  void BuildTower(bool red, int n) {
    for (int tries = 0; Side(red)->TowerCount() < n && tries < 2 * n; ++tries) {
      const int before = Side(red)->TowerCount();
      AimedDrop(red);
      SkyscraperFactoryMg* side = Side(red);
      RunUntil([side, before] { return side->TowerCount() > before; }, 3);
    }
    ASSERT_EQ(Side(red)->TowerCount(), n);
  }
  std::vector<SkyscraperHouseMg*> TowerBlocks(bool red) const {
    return Side(red)->successBoxGo->GetComponentsInChildren<SkyscraperHouseMg>();
  }
  bool RedWon() const {
    for (const auto& e : events)
      if (e.value("ev", "") == "game_end") return e["red_win"].get<bool>();
    ADD_FAILURE() << "no game_end";
    return false;
  }
  // Knocks a block sideways off whatever it stands on.
  void Shove(SkyscraperHouseMg* house) {
    eng::Node* side = Side(house->isRed)->sideRt.get();
    const eng::Vec2 along = side->TransformPoint({1, 0}) - side->TransformPoint({0, 0});
    house->rd2D->SetVelocity(along.Normalized() * 1400);
  }
};

TEST_F(SkyscraperHostTest, AimedBlocksStackTheBaseSinksAndTheScoreIsTheTower) {
  Launch(true);
  EXPECT_EQ(Gravity(), (eng::Vec2{9.81f, 0}));
  BuildTower(true, 5);
  EXPECT_EQ(Shown(true), "05");
  EXPECT_EQ(Shown(false), "0");
  Frames(120);  // the last block sinks in
  EXPECT_NEAR(Side(true)->BaseY(), -568, 5);
  EXPECT_EQ(Side(true)->floorRd2D->velocity(), eng::Vec2{});

  // The whole tower knocked to the ground: the score follows it down to nothing, and the base
  // comes back up.
  for (SkyscraperHouseMg* house : TowerBlocks(true)) Shove(house);
  ASSERT_TRUE(RunUntil([this] { return Side(true)->TowerCount() == 0; }, 4));
  EXPECT_EQ(Shown(true), "00");
  EXPECT_EQ(Game()->GardeVal(), 0);
  EXPECT_GE(Count("lost", "red"), 5);
  ASSERT_TRUE(RunUntil([this] { return Side(true)->BaseY() == 0; }, 6));
}

// A slow display runs the same physics in bigger frames: aimed blocks still stack.
TEST_F(SkyscraperHostTest, AimedBlocksStackAtThirtyFramesASecond) {
  frame = 1.f / 30;
  Launch(true);
  BuildTower(true, 3);
  BuildTower(false, 2);
  EXPECT_EQ(Shown(true), "03");
  EXPECT_EQ(Shown(false), "02");
}

TEST_F(SkyscraperHostTest, ABlockKnockedOffWithinASecondNeverCounts) {
  Launch(true);
  AimedDrop(true);
  SkyscraperFactoryMg* red = Side(true);
  // The block lands on the base and is shoved off half a second later.
  SkyscraperHouseMg* house = nullptr;
  ASSERT_TRUE(RunUntil([&] {
    for (auto* h : red->sideRt->GetComponentsInChildren<SkyscraperHouseMg>())
      if (h->IsReleased() && h->rd2D->velocity().Length() < 1) house = h;
    return house != nullptr;
  }, 2));
  Frames(30);
  Shove(house);
  ASSERT_TRUE(RunUntil([&] { return Count("lost", "red") == 1; }, 3));
  Frames(90);
  EXPECT_EQ(Count("counted", "red"), 0);
  EXPECT_EQ(Shown(true), "0");
  for (const auto& e : events)
    if (e.value("name", "") == "lost") {
      EXPECT_FALSE(e.value("counted", true));
    }
}

TEST_F(SkyscraperHostTest, OnlyReleasedBlocksCount) {
  Launch(true);
  SkyscraperFactoryMg* red = Side(true);
  ASSERT_TRUE(red->HasHouse());
  // The base pushed up against the hanging block for four seconds: a block on the hook that
  // rests on the tower is still not in it.
  const float hangingBottom = 440 - 160 - 34 - 142;
  for (int i = 0; i < 240; ++i) {
    red->floorRt->SetLocalPosition({0, hangingBottom - (-228) + 2});
    Frames(1);
  }
  EXPECT_TRUE(red->HasHouse());
  EXPECT_EQ(red->TowerCount(), 0);
  EXPECT_EQ(Shown(true), "0");
  red->floorRt->SetLocalPosition({0, 0});
  Frames(2);
  AimedDrop(true);
  ASSERT_TRUE(RunUntil([red] { return red->TowerCount() == 1; }, 3));
  EXPECT_EQ(Shown(true), "01");
}

// Time up with the towers as built: the taller wins, equal towers go to red.
TEST_F(SkyscraperHostTest, TallerTowerWinsWhenTimeIsUp) {
  Launch(true);
  BuildTower(false, 3);
  BuildTower(true, 2);
  ASSERT_TRUE(RunUntil([this] { return Game()->HasEnded(); }, 31));
  EXPECT_EQ(Shown(true), "02");
  EXPECT_EQ(Shown(false), "03");
  EXPECT_FALSE(RedWon());
}

TEST_F(SkyscraperHostTest, EqualTowersAreARedWin) {
  Launch(true);
  BuildTower(false, 2);
  BuildTower(true, 2);
  ASSERT_TRUE(RunUntil([this] { return Game()->HasEnded(); }, 31));
  EXPECT_EQ(Shown(true), Shown(false));
  EXPECT_TRUE(RedWon());
}

// However the race is left, the world gets back the gravity it had before it.
TEST_F(SkyscraperHostTest, GravityIsRestoredOnEveryWayOut) {
  Launch(true);
  const eng::Vec2 before{1.5f, -4};
  auto* host = dp::GameBoxMg::Instance();
  for (const std::string way : {"exit", "destroy", "end"}) {
    host->ExitGame();
    Frames(2);
    engine.physics().SetGravity(before);
    host->AddGame("SkyscraperGame");
    ASSERT_TRUE(RunUntil([] { return dp::GameMg::Instance().IsGameStart(); }, 5)) << way;
    EXPECT_EQ(Gravity(), (eng::Vec2{9.81f, 0})) << way;
    if (way == "exit") host->ExitGame();
    if (way == "destroy") Game()->node()->Destroy();
    if (way == "end") {
      ASSERT_TRUE(RunUntil([this] { return Game()->HasEnded(); }, 31));
      EXPECT_EQ(Gravity(), before) << "as soon as the race ends";
      ASSERT_TRUE(RunUntil([this] { return Game() == nullptr; }, 1)) << "gone 0.7 s later";
    }
    Frames(2);
    EXPECT_EQ(Game(), nullptr) << way;
    EXPECT_EQ(Gravity(), before) << way;
  }
}

}  // namespace
}  // namespace SkyscraperGame
