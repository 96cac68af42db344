/*
 * Tests the pinball game from its rules up to its ball and its computer player. The turn rules run
 * alone: Play feeds a table of steps to TurnRules and compares what comes back at each checked
 * step. The layout and ball tests share a fixture that owns the application context and an engine,
 * whose random generator is seeded before a layout is drawn. Ball contacts are built by hand and
 * passed straight to the collision handlers, so no physics step runs. The aim test brings its own
 * generator and checks ranges and shares over many draws.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "context/PureSingleton.h"
#include "engine/Engine.h"
#include "engine/random/Random.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Node.h"
#include "games/pinball/BallMg.h"
#include "games/pinball/PinballLayout.h"
#include "games/pinball/ShootMg.h"
#include "games/pinball/TurnRules.h"

namespace PinballGame {
namespace {

// --- the end of a bout, step by step on the counting alone

enum class Step { Turn, RedBox, BlueBox, RedBall, BlueBall, RedExtra, BlueExtra };
// For the two Extra steps, expected is an input, the number of balls to add, and nothing is
// compared.
struct Expect {
  Step step;
  int expected;  ///< EBoxOutcome, EBallOutcome, or the turn's ball count
};

// One bout from its start; boxes is the count given to NewBout, and the steps depend on each
// other, so their order matters.
struct Scenario {
  const char* name;
  int boxes;
  std::vector<Expect> steps;
};

// Two balls a turn and two boxes a side keep every path short.
TurnRules Play(const Scenario& s) {
  TurnRules r;
  // A new bout starts with IsRedGame false, so the first SwitchTurn in a scenario hands the turn
  // to red.
  r.NewBout(2, s.boxes);
  for (size_t i = 0; i < s.steps.size(); ++i) {
    const Expect& e = s.steps[i];
    // Stands for no result; the cases that reach the check below replace it.
    int got = -1;
    switch (e.step) {
      case Step::Turn:
        r.SwitchTurn();
        got = r.BeginTurn();
        break;
      // The flag names the side that owns the box, not the side that hit it: two red boxes removed
      // out of two end in BlueWins.
      case Step::RedBox: got = int(r.BoxRemoved(true)); break;
      case Step::BlueBox: got = int(r.BoxRemoved(false)); break;
      case Step::RedBall: got = int(r.BallEnded(true)); break;
      case Step::BlueBall: got = int(r.BallEnded(false)); break;
      // Here continue goes on with the for loop, not the switch, and so skips the comparison,
      // because AddExtra has no outcome to check.
      case Step::RedExtra: r.AddExtra(true, e.expected); continue;
      case Step::BlueExtra: r.AddExtra(false, e.expected); continue;
    }
    // EXPECT lets the replay run on after a mismatch, so the first failing step of a scenario is
    // the one to look at; later ones may only follow from it.
    EXPECT_EQ(got, e.expected) << s.name << ", step " << i;
  }
  return r;
}

// Plain ints let one table mix two enums and ball counts. Values of the two enums may coincide, so
// a step must be paired with an outcome of its own kind: ball outcomes here, box outcomes below.
constexpr int Counted = int(EBallOutcome::Counted), NextTurn = int(EBallOutcome::NextTurn),
              RedWins = int(EBallOutcome::RedWins), Ignored = int(EBallOutcome::Ignored);
constexpr int BoxCounted = int(EBoxOutcome::Counted), BlueWins = int(EBoxOutcome::BlueWins),
              RedFinished = int(EBoxOutcome::RedFinished);

TEST(PinballTurnRules, EndRulesAndBallCounting) {
  // In the last scenario red wins 5 extra balls in its first turn and still plays only 2. Its next
  // turn opens with 2 + 5 = 7, so six balls are Counted and the seventh gives NextTurn. Blue
  // likewise gets 2 + 3 = 5, and the final Turn is back to 2, which shows that extras are spent
  // once.
  const Scenario scenarios[] = {
      {"red plays first and the turn passes when its last ball ends",
       2,
       {{Step::Turn, 2}, {Step::RedBall, Counted}, {Step::RedBall, NextTurn}, {Step::Turn, 2},
        {Step::BlueBall, Counted}, {Step::BlueBall, NextTurn}}},
      {"blue clearing red's boxes wins at once, in the middle of its turn",
       2,
       {{Step::Turn, 2}, {Step::RedBall, Counted}, {Step::RedBall, NextTurn}, {Step::Turn, 2},
        {Step::RedBox, BoxCounted}, {Step::RedBox, BlueWins}}},
      {"red clearing blue's boxes waits for blue's turn, then wins when its last ball ends",
       2,
       {{Step::Turn, 2}, {Step::BlueBox, BoxCounted}, {Step::BlueBox, RedFinished}, {Step::RedBall, Counted},
        {Step::RedBall, NextTurn}, {Step::Turn, 2}, {Step::RedBox, BoxCounted}, {Step::BlueBall, Counted},
        {Step::BlueBall, RedWins}}},
      {"after red has cleared blue's boxes, blue clearing red's in its turn still wins",
       2,
       {{Step::Turn, 2}, {Step::BlueBox, BoxCounted}, {Step::BlueBox, RedFinished}, {Step::RedBall, Counted},
        {Step::RedBall, NextTurn}, {Step::Turn, 2}, {Step::RedBox, BoxCounted}, {Step::RedBox, BlueWins}}},
      {"a ball of the side that is not playing counts for nothing",
       2,
       {{Step::Turn, 2}, {Step::BlueBall, Ignored}, {Step::RedBall, Counted}, {Step::BlueBall, Ignored},
        {Step::RedBall, NextTurn}, {Step::RedBall, Ignored}}},
      {"extra balls won in a turn arrive in the side's next turn, once",
       2,
       {{Step::Turn, 2}, {Step::RedExtra, 5}, {Step::RedBall, Counted}, {Step::RedBall, NextTurn},
        {Step::Turn, 2}, {Step::BlueExtra, 3}, {Step::BlueBall, Counted}, {Step::BlueBall, NextTurn},
        {Step::Turn, 7}, {Step::RedBall, Counted}, {Step::RedBall, Counted}, {Step::RedBall, Counted},
        {Step::RedBall, Counted}, {Step::RedBall, Counted}, {Step::RedBall, Counted}, {Step::RedBall, NextTurn},
        {Step::Turn, 5}, {Step::BlueBall, Counted}, {Step::BlueBall, Counted}, {Step::BlueBall, Counted},
        {Step::BlueBall, Counted}, {Step::BlueBall, NextTurn}, {Step::Turn, 2}}},
  };
  for (const Scenario& s : scenarios) Play(s);
}

// The first bout is left with a turn under way, extra balls for blue and one blue box removed, so
// that there is something to forget.
TEST(PinballTurnRules, ANewBoutForgetsTheLastOne) {
  TurnRules r;
  r.NewBout(20, 30);
  r.SwitchTurn();
  r.BeginTurn();
  r.AddExtra(false, 4);
  r.BoxRemoved(false);
  // Both numbers differ from the first bout's 20 and 30, so a value left over from it would show.
  r.NewBout(18, 33);
  EXPECT_FALSE(r.IsRedGame);
  EXPECT_FALSE(r.redFinsh);
  EXPECT_EQ(r.BlueBullet, 0);
  EXPECT_EQ(r.numBoxBlueRemoveCount, 0);
  EXPECT_EQ(r.bulletNum, 18);
  EXPECT_EQ(r.numBoxCount, 33);
}

// --- the layout, over many bouts

struct PinballEngineTest : testing::Test {
  // Members are built in this order and destroyed in reverse, so the context exists before the
  // engine and outlives it.
  dp::AppContext context;
  eng::Engine engine{eng::Engine::Options{}};
};

TEST_F(PinballEngineTest, EveryBoutIsLaidOutByTheRules) {
  std::map<int, int> boxesSeen;
  std::set<size_t> addCounts;
  std::set<int> addRowsSeen;
  // Fixed seeds make a failure repeatable, while 400 of them give the rare row sizes a chance to
  // appear for the checks after the loop.
  for (uint64_t seed = 1; seed <= 400; ++seed) {
    engine.random().Seed(seed);
    const PinballLayout layout = PinballLayout::Draw();
    EXPECT_GE(layout.bulletNum, 18);
    EXPECT_LE(layout.bulletNum, 24);
    // Sorted in a copy, since the check is about which columns exist and not about the order they
    // were drawn in.
    std::vector<float> columns = layout.columns;
    std::sort(columns.begin(), columns.end());
    // The eight columns lie 119 apart and symmetric about zero: i = 0 gives -416.5 and i = 7 gives
    // 833 - 416.5 = 416.5.
    for (int i = 0; i < 8; ++i) EXPECT_FLOAT_EQ(columns[size_t(i)], 119.f * float(i) - 416.5f);

    ASSERT_EQ(layout.rows.size(), 5u);
    int total = 0;
    size_t adds = 0;
    for (const RowPlan& row : layout.rows) {
      EXPECT_FLOAT_EQ(row.y, 119.f * float(row.index) + 296);
      const int n = int(row.numBoxes.size());
      // Row 0 holds 5 to 7 number boxes, row 1 holds 6 to 8, and the others 6 or 7. That leaves a
      // free column for an add box, which is allowed from row 2 on.
      const int min = row.index == 0 ? 5 : 6, max = row.index == 1 ? 8 : 7;
      EXPECT_GE(n, min) << "row " << row.index;
      EXPECT_LE(n, max) << "row " << row.index;
      // A set drops equal positions, so two boxes in one column make it smaller than the number of
      // boxes inserted.
      std::set<float> xs;
      for (const BoxPlan& b : row.numBoxes) {
        xs.insert(b.x);
        EXPECT_GE(b.value, 5);
        EXPECT_LE(b.value, 30);
      }
      if (row.addBox) {
        ++adds;
        addRowsSeen.insert(row.index);
        EXPECT_GE(row.index, 2);
        EXPECT_GE(row.addBox->value, 1);
        EXPECT_LE(row.addBox->value, 9);
        xs.insert(row.addBox->x);
      }
      // For example, 7 number boxes and an add box need 8 different positions, which fills the
      // row.
      EXPECT_EQ(xs.size(), size_t(n) + (row.addBox ? 1 : 0)) << "two boxes share a column";
      const int all = n + (row.addBox ? 1 : 0);
      EXPECT_GE(all, 5);
      EXPECT_LE(all, 8);
      boxesSeen[n]++;
      total += n;
    }
    // The layout's own count covers number boxes only; add boxes are left out of total.
    EXPECT_EQ(total, layout.numBoxCount);
    // Two or three of 2, 3, 4, 5 are drawn; a 5 names no row.
    EXPECT_GE(layout.addRows.size(), 2u);
    EXPECT_LE(layout.addRows.size(), 3u);
    const bool drewFive = std::count(layout.addRows.begin(), layout.addRows.end(), 5) > 0;
    // Drawing 2, 4 and 5 gives two add boxes, as the 5 is taken off; 3 and 5 give one; 2, 3 and 4
    // give three.
    EXPECT_EQ(adds, layout.addRows.size() - (drewFive ? 1 : 0));
    addCounts.insert(adds);
  }
  // Only row 0 may hold 5 boxes and only row 1 may hold 8, so this proves that both ends of the
  // range are reached.
  for (int n = 5; n <= 8; ++n) EXPECT_GT(boxesSeen[n], 0) << n << " boxes in a row never came up";
  // Exact equality also demands that the smallest and largest cases turn up: two drawn with a 5
  // among them, and three drawn without one.
  EXPECT_EQ(addCounts, (std::set<size_t>{1, 2, 3}));
  EXPECT_EQ(addRowsSeen, (std::set<int>{2, 3, 4}));
}

TEST_F(PinballEngineTest, ASeedLaysOutTheSameBoutAgain) {
  engine.random().Seed(77);
  const PinballLayout a = PinballLayout::Draw();
  // The first draw has moved the generator on, so it must be seeded again to repeat the sequence.
  engine.random().Seed(77);
  const PinballLayout b = PinballLayout::Draw();
  // ASSERT stops here on a size mismatch, because the loops index both layouts with the bounds of
  // the first.
  ASSERT_EQ(a.rows.size(), b.rows.size());
  EXPECT_EQ(a.bulletNum, b.bulletNum);
  for (size_t i = 0; i < a.rows.size(); ++i) {
    ASSERT_EQ(a.rows[i].numBoxes.size(), b.rows[i].numBoxes.size());
    for (size_t k = 0; k < a.rows[i].numBoxes.size(); ++k) {
      // Exact float comparison is right here: the same numbers go through the same arithmetic
      // twice.
      EXPECT_EQ(a.rows[i].numBoxes[k].x, b.rows[i].numBoxes[k].x);
      EXPECT_EQ(a.rows[i].numBoxes[k].value, b.rows[i].numBoxes[k].value);
    }
  }
}

// --- how a ball meets what it touches

struct BallCase {
  // The contacts are delivered in their listed order to one fresh ball that starts on path;
  // expectMoving is false where the ball leaves the field.
  const char* what;
  bool red;
  eng::Vec2 path;
  std::vector<std::pair<const char*, eng::Vec2>> contacts;  ///< the other object's name and the normal
  eng::Vec2 expectedPath;
  bool expectMoving;
};

TEST_F(PinballEngineTest, BallsTurnOnlyWhenHeadingIntoWhatTheyTouch) {
  // In the second case the path (0.6, 0.8) meets the normal (-1, 0). Their dot product is -0.6, so
  // the ball heads into the wall and x flips. At the next contact the product is +0.6, the ball is
  // already leaving, and a second flip would send it back into the wall.
  const BallCase cases[] = {
      {"a side wall turns it", true, {0.6f, 0.8f}, {{"boxRight", {-1, 0}}}, {-0.6f, 0.8f}, true},
      {"a contact that goes on once it has turned away leaves it alone",
       true, {0.6f, 0.8f}, {{"boxRight", {-1, 0}}, {"boxRight", {-1, 0}}}, {-0.6f, 0.8f}, true},
      {"two boxes side by side turn it once", true, {0, 1}, {{"numBox", {0, -1}}, {"numBox", {0, -1}}}, {0, -1}, true},
      {"an inner corner turns it on both axes", true, {0.6f, 0.8f}, {{"numBox", {0, -1}}, {"boxRight", {-1, 0}}},
       {-0.6f, -0.8f}, true},
      {"red leaves by its own end wall", true, {0, -1}, {{"boxBottom", {0, 1}}}, {0, -1}, false},
      {"blue bounces off red's end wall", false, {0, -1}, {{"boxBottom", {0, 1}}}, {0, 1}, true},
      {"blue leaves by its own end wall", false, {0, 1}, {{"boxTop", {0, -1}}}, {0, 1}, false},
      {"what is not a box or wall is ignored", true, {0, 1}, {{"ball", {0, -1}}}, {0, 1}, true},
  };
  eng::Node* field = eng::Node::Create("field");
  for (const BallCase& c : cases) {
    eng::Node* n = eng::Node::Create("ball", field);
    auto* ball = n->AddComponent<BallMg>();
    ball->Init(c.red, {0, 0}, c.path);
    bool first = true;
    for (auto [name, normal] : c.contacts) {
      // A separate node is made for each contact, so a repeated name stands for another object of
      // the same kind.
      eng::Node* other = eng::Node::Create(name, field);
      eng::Collision hit;
      hit.other = other;
      hit.normal = normal;
      // A later contact with the first one's name goes in as a stay, any other as an enter. The
      // inner corner therefore gets two enters, while the two boxes side by side get an enter and
      // a stay.
      const bool sameAsBefore = !first && std::string(name) == c.contacts.front().first;
      if (sameAsBefore) ball->OnCollisionStay(hit);
      else ball->OnCollisionEnter(hit);
      first = false;
    }
    EXPECT_NEAR(ball->pathV2.x, c.expectedPath.x, 1e-5f) << c.what;
    EXPECT_NEAR(ball->pathV2.y, c.expectedPath.y, 1e-5f) << c.what;
    EXPECT_EQ(ball->isMove, c.expectMoving) << c.what;
  }
}

// --- the computer's aim

TEST(PinballComputerAim, AnglesFollowTheDifficultyTable) {
  // A private generator with a fixed seed keeps this test free of the engine and makes the
  // statistical bounds below give the same result on each run.
  eng::Random random(5);
  constexpr int kDraws = 4000;
  // Largest angle to either side in degrees, indexed by mode.
  const float spread[] = {15, 30, 70};
  for (int mode = 0; mode < 3; ++mode) {
    float lo = 0, hi = 0;
    int angled = 0;
    for (int i = 0; i < kDraws; ++i) {
      const float r = ShootMg::AiAngle(mode, random, 0);
      EXPECT_LE(std::fabs(r), spread[mode]) << "mode " << mode;
      lo = std::min(lo, r);
      hi = std::max(hi, r);
      // Counted in all modes but judged only for mode 2, the one whose range goes beyond 40.
      if (std::fabs(r) >= 40) ++angled;
    }
    // Both sides of straight are used, close to the edges of the range.
    EXPECT_LT(lo, -0.9f * spread[mode]);
    EXPECT_GT(hi, 0.9f * spread[mode]);
    if (mode == 2) {
      // 0.7 of the shots lie at 40 to 70 degrees, and 30/70 of the rest land there too.
      const double expected = 0.7 + 0.3 * 30.0 / 70.0;
      // The expected share is about 0.829. Over 4000 draws its standard deviation is about 0.006,
      // so 0.03 leaves room for chance yet notices a changed weighting.
      EXPECT_NEAR(double(angled) / kDraws, expected, 0.03);
    }
  }
  // A mode outside the table returns the third argument unchanged.
  EXPECT_EQ(ShootMg::AiAngle(7, random, 12.5f), 12.5f);
}

}  // namespace
}  // namespace PinballGame
