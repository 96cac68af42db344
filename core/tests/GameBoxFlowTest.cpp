#include <gtest/gtest.h>

#include <string>

#include "tests/fixtures/RunGame.h"

namespace {
using testing_support::RunGame;

TEST(GameBoxFlow, LeavingJustAfterTheCountdownDoesNotStartTheNextGameEarly) {
  // Play switches on 0.8 s after the count reaches zero. A player who leaves in that gap and
  // picks the next game at once must still get that game's full countdown before play.
  auto run = RunGame({"--game", "PingPongGame", "--vs", "human", "--max-seconds", "8"},
                     "0 wait dialog_close:GameStartAni\n+0.02 tap @ExitGo\n0 wait dialog_open:GameHome\n"
                     "+0.05 tap @KnifeGame\n0 wait dialog_open:GameInfo\n+0.5 tap @BtnPkUserGo\n");
  ASSERT_EQ(run.All("game_load").size(), 2u);
  ASSERT_EQ(run.All("dialog_close", "GameStartAni").size(), 2u);
  const double secondCountdownEnd = run.All("dialog_close", "GameStartAni")[1]["t"];
  const auto starts = run.All("play_start");
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_GT(double(starts[0]["t"]), secondCountdownEnd);
}

}  // namespace
