#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameMg.h"
#include "engine/scene/Node.h"
#include "tests/fixtures/InProcessGame.h"
#include "tests/fixtures/RunGame.h"

namespace {
using testing_support::GameRun;
using testing_support::RunGame;
using testing_support::ScratchDir;

// The sides of the knives thrown, in order.
std::vector<std::string> Throws(const GameRun& run) {
  std::vector<std::string> sides;
  for (const auto& j : run.All("game_event"))
    if (j.value("name", "") == "throw") sides.push_back(j.value("value", ""));
  return sides;
}

std::string Press(int pad, const char* button, const char* at = "+0.5") {
  return std::string(at) + " pad " + std::to_string(pad) + " button " + button + " down\n+0.05 pad " +
         std::to_string(pad) + " button " + button + " up\n";
}

const std::vector<std::string> kKnifeForTwo = {"--game", "KnifeGame", "--vs", "human", "--max-seconds", "8"};

TEST(Gamepads, BadPadLinesStopTheRun) {
  const std::pair<const char*, const char*> cases[] = {
      {"0 pad x connect\n", "input.txt:1: bad pad number 'x': 0 pad x connect"},
      {"0 pad -1 connect\n", "bad pad number '-1'"},
      {"0 pad 1\n", "wrong arguments for pad"},
      {"0 pad 1 plug\n", "pad takes connect, disconnect, button or axis, not 'plug'"},
      {"0 pad 1 connect now\n", "wrong arguments for pad connect"},
      {"0 pad 1 button south\n", "pad button takes NAME down|up"},
      {"0 pad 1 connect\n0 pad 1 button A down\n", "input.txt:2: unknown pad button 'A': 0 pad 1 button A down"},
      {"0 pad 1 button south pressed\n", "pad button takes down or up, not 'pressed'"},
      {"0 pad 1 axis trigger 0\n", "unknown pad axis 'trigger'"},
      {"0 pad 1 axis leftx 1.5\n", "pad axis value must be -1 to 1, not '1.5'"},
      {"0 pad 1 axis leftx nan\n", "pad axis value must be -1 to 1, not 'nan'"},
      {"0 pad 1 axis leftx\n", "pad axis takes NAME VALUE"},
  };
  for (const auto& [script, message] : cases) {
    const auto run = RunGame({"--max-seconds", "2"}, script);
    EXPECT_EQ(run.exitCode, 1) << message;
    EXPECT_NE(run.errors.find(message), std::string::npos) << "wanted: " << message << "\ngot: " << run.errors;
  }
}

// The first pad throws red's knife and the second blue's; a third pad plays no side.
TEST(Gamepads, EachPadThrowsItsSidesKnife) {
  const auto run = RunGame(kKnifeForTwo, "0 pad 0 connect\n0 pad 1 connect\n0 pad 2 connect\n0 wait play_start\n" +
                                             Press(0, "south") + Press(1, "south") + Press(2, "south") + Press(0, "south"));
  EXPECT_EQ(Throws(run), (std::vector<std::string>{"red", "blue", "red"}));
}

// The settings row stores the swap; the next start reads it and the first pad plays blue.
TEST(Gamepads, TheSwapChosenInSettingsIsStoredAndReadBack) {
  ScratchDir dir;
  const std::string prefs = dir.File("prefs.json");
  const auto settings =
      RunGame({"--max-seconds", "3"}, "0 wait dialog_open:GameHome\n+1.0 tap @BtnSetup\n+0.3 tap @BtnPads\n", prefs);
  const auto stored = settings.All("prefs", "Game_PadSwap");
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored.front()["value"], 1);
  EXPECT_FALSE(settings.First("tip", "Pad 1 blue, pad 2 red").is_null());

  const auto game = RunGame(kKnifeForTwo, "0 pad 0 connect\n0 pad 1 connect\n0 wait play_start\n" + Press(0, "south") +
                                              Press(1, "south"), prefs);
  EXPECT_EQ(Throws(game), (std::vector<std::string>{"blue", "red"}));
}

// Pads come and go mid-game: one plugged in plays at once, one pulled out with its button held
// pauses nothing, the other pad plays on, and one plugged back in takes the free side again.
TEST(Gamepads, PlugInAndOutMidGame) {
  const std::string script = "0 wait play_start\n+0.3 pad 5 connect\n" + Press(5, "south") +
                             "+0.3 pad 6 connect\n+0.3 pad 6 button south down\n+0.1 pad 5 disconnect\n" +
                             Press(6, "south", "+0.5") + Press(6, "south", "+0.5") + "+0.3 pad 7 connect\n" +
                             Press(7, "south");
  const auto run = RunGame(kKnifeForTwo, script);
  EXPECT_EQ(Throws(run), (std::vector<std::string>{"red", "blue", "blue", "red"}));
  const double start = run.First("play_start")["t"].get<double>();
  for (const auto& j : run.trace) {
    if (j["t"].get<double>() <= start) continue;
    EXPECT_NE(j.value("ev", ""), "play_stop") << j.dump();
    EXPECT_NE(j.value("ev", ""), "dialog_open") << j.dump();
  }
}

// East is the way out, also during the countdown.
TEST(Gamepads, EastLeavesTheGameEvenInTheCountdown) {
  const auto run = RunGame({"--game", "KnifeGame", "--vs", "human", "--max-seconds", "6", "--exit-on", "dialog_open:GameHome"},
                           "0 pad 0 connect\n0 wait dialog_open:GameStartAni\n" + Press(0, "east", "+0.3"));
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_FALSE(run.First("analytics", "Exit_KnifeGame").is_null());
  EXPECT_TRUE(run.First("play_start").is_null());
}

// Against the computer blue's pad neither plays nor leaves; red's leaves.
TEST(Gamepads, AgainstTheComputerBluesPadDoesNothing) {
  const auto run = RunGame({"--game", "KnifeGame", "--vs", "ai", "--max-seconds", "8", "--exit-on", "dialog_open:GameHome"},
                           "0 pad 0 connect\n0 pad 1 connect\n0 wait play_start\n" + Press(1, "east") +
                               Press(1, "east") + "+1 pad 0 button east down\n");
  ASSERT_EQ(run.exitCode, 0);
  const double start = run.First("play_start")["t"].get<double>();
  const auto exit = run.First("analytics", "Exit_KnifeGame");
  ASSERT_FALSE(exit.is_null());
  EXPECT_GT(exit["t"].get<double>() - start, 2.0);
}

// In the menus any pad goes back: east closes the game information.
TEST(Gamepads, InTheMenusEastGoesBack) {
  const auto run = RunGame({"--max-seconds", "4", "--exit-on", "dialog_close:GameInfo"},
                           "0 pad 3 connect\n0 wait dialog_open:GameHome\n+1 tap @KnifeGame\n0 wait dialog_open:GameInfo\n" +
                               Press(3, "east"));
  EXPECT_EQ(run.exitCode, 0);
}

// A stick drives red's tank; pulled out mid-push, the pad lets go and the tank stops while the
// game plays on. At 20 frames a second, as a slow device would.
TEST(Gamepads, APadPulledOutMidPushStopsItsTank) {
  testing_support::InProcessGame game("TankGame", /*vsHuman=*/true, 1, 1.f / 20);
  auto& in = game.engine.input();
  in.QueuePad({eng::PadEvent::Connect, 1});
  ASSERT_TRUE(game.UntilPlay());
  eng::Node* tank = game.Find("RedTankBox");
  ASSERT_NE(tank, nullptr);
  const eng::Vec2 before = tank->position();
  eng::PadEvent push{eng::PadEvent::Axis, 1};
  push.axis = eng::PadAxis::LeftX;
  push.value = 1;
  in.QueuePad(push);
  game.Run(0.5f);
  const eng::Vec2 pushed = tank->position();
  EXPECT_GT((pushed - before).Length(), 20.f);

  in.QueuePad({eng::PadEvent::Disconnect, 1});
  game.Run(0.2f);  // the last of its momentum
  const eng::Vec2 stopped = tank->position();
  game.Run(0.5f);
  EXPECT_LT((tank->position() - stopped).Length(), 2.f);
  EXPECT_FALSE(in.GetKey("d"));
  EXPECT_TRUE(dp::GameMg::Instance().IsGameStart());
}

}  // namespace
