/*
 * Checks the game's rules directly, without playing a match. The first tests call the functions
 * that sort pictures into kinds, score them and decide the computer's shots; the last needs a live
 * engine, which its fixture provides, to look up animation states. The expected values are written
 * out as tables, so a change of tuning has to be made here too.
 */
#include <gtest/gtest.h>

#include <string>

#include "context/PureSingleton.h"
#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/random/Random.h"
#include "engine/scene/Node.h"
#include "games/foodie/FoodieFoodMg.h"
#include "games/foodie/FoodiePictures.h"
#include "games/foodie/FoodieTypes.h"
#include "games/foodie/FrogAnimations.h"
#include "games/foodie/FrogBoxMg.h"

namespace FoodieGame {
namespace {

TEST(FoodieRules, PictureNameDecidesTheKindAndTheKindTheScore) {
  struct Case {
    const char* name;
    EFoodidFoodType type;
    int change;
  };
  const Case cases[] = {
      {"GameAssets/FoodieGame/food_apple", EFoodidFoodType::Safe, 1},
      {"GameAssets/FoodieGame/food_danger_poison", EFoodidFoodType::Danger, -1},
      {"GameAssets/FoodieGame/food_dangerBoom", EFoodidFoodType::Boom, -2},
      {"dangerBoomerang", EFoodidFoodType::Boom, -2},  // "dangerBoom" wins over "danger"
      {"Danger", EFoodidFoodType::Safe, 1},            // the match is case-sensitive
  };
  for (const Case& c : cases) {
    // The score is looked up from the kind found for the name, so a wrong kind usually fails both
    // checks.
    EXPECT_EQ(FoodieFoodMg::TypeOfPicture(c.name), c.type) << c.name;
    EXPECT_EQ(ScoreChange(FoodieFoodMg::TypeOfPicture(c.name)), c.change) << c.name;
  }
}

TEST(FoodieRules, PlateOffersEveryKindWithGoodFoodMostOften) {
  // Indexed by the enum's number, with good food expected at 0; a fourth kind would need a longer
  // array.
  int counts[3] = {0, 0, 0};
  for (const std::string& p : FoodPictures()) ++counts[int(FoodieFoodMg::TypeOfPicture(p))];
  EXPECT_GT(counts[0], counts[1] + counts[2]);
  EXPECT_GT(counts[1], 0);
  EXPECT_GT(counts[2], 0);
}

TEST(FoodieRules, ComputerFollowsItsDifficultyTable) {
  struct Level {
    int mode;
    float waitMin, waitMax, badChance;
  };
  const Level levels[] = {{0, 0.5f, 1.f, 0.3f}, {1, 0.35f, 0.6f, 0.15f}, {2, 0.25f, 0.4f, 0.f}};
  // The fixed seed makes every run draw the same numbers, so the statistical checks below cannot
  // fail by luck from one run to the next.
  eng::Random random(7);
  constexpr int kDraws = 4000;
  for (const Level& l : levels) {
    for (EFoodidFoodType type : {EFoodidFoodType::Safe, EFoodidFoodType::Danger, EFoodidFoodType::Boom}) {
      int shots = 0;
      // Both start outside every level's range, so the first draw replaces them.
      float lo = 10, hi = 0;
      for (int i = 0; i < kDraws; ++i) {
        AiDecision d = DecideAiShot(type, l.mode, random);
        shots += d.shoot;
        // The wait is tracked even when the decision is not to shoot, so it has to be filled in
        // there too, as for bad food on hard.
        lo = std::min(lo, d.wait);
        hi = std::max(hi, d.wait);
      }
      // At a chance of 0.3, 4000 draws spread by about 0.007, so the 0.03 allowed below is some
      // four times that.
      const float rate = float(shots) / kDraws;
      if (type == EFoodidFoodType::Safe) {
        EXPECT_EQ(shots, kDraws) << l.mode;
      }
      else if (l.badChance == 0) EXPECT_EQ(shots, 0) << l.mode;
      else EXPECT_NEAR(rate, l.badChance, 0.03f) << l.mode << " " << TypeName(type);
      EXPECT_GE(lo, l.waitMin);
      EXPECT_LE(hi, l.waitMax);
      // The extremes must also come within 0.01 of both limits, which catches a range that is too
      // narrow. Even draws over a width of 0.5 put about 80 of 4000 into that last 0.01.
      EXPECT_LT(lo, l.waitMin + 0.01f);
      EXPECT_GT(hi, l.waitMax - 0.01f);
    }
  }
}

class FoodieAnimTest : public ::testing::Test {
 protected:
  // Members are built in this order and destroyed in reverse, so the context exists before the
  // engine and outlives it.
  dp::AppContext context;
  eng::Engine engine{eng::Engine::Options{}};
};

TEST_F(FoodieAnimTest, EveryFrogStateHasItsNamedAnimationForEachColour) {
  struct Case {
    EFrogState state;
    const char* red;
    const char* blue;
  };
  const Case cases[] = {
      {EFrogState::Idle, "foodie_animation_idleLoopRed", "foodie_animation_idleLoopBlue"},
      {EFrogState::Attack, "foodie_animation_getRed", "foodie_animation_getBlue"},
      {EFrogState::Happy, "foodie_animation_funRed", "foodie_animation_funBlue"},
      {EFrogState::Suffer, "foodie_animation_sadRed", "foodie_animation_sadBlue"},
      {EFrogState::CD, "foodie_animation_getLessRed", "foodie_animation_getLessBlue"},
      {EFrogState::Dizz, "foodie_animation_bombRed", "foodie_animation_bombBlue"},
  };
  eng::Node* frog = eng::Node::Create("Frog");
  auto* animator = frog->AddComponent<eng::Animator>();
  AddFrogStates(*animator);
  // The name chosen for a state and the states added to the animator must agree, or a frog would
  // ask for an animation that is not there.
  for (const Case& c : cases) {
    EXPECT_STREQ(AniName(AniFor(c.state, true)), c.red);
    EXPECT_STREQ(AniName(AniFor(c.state, false)), c.blue);
    EXPECT_TRUE(animator->HasState(c.red));
    EXPECT_TRUE(animator->HasState(c.blue));
  }
}

}  // namespace
}  // namespace FoodieGame
