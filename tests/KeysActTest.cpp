// Every key a game's information dialog names does something a player can see in that game:
// pressed during play, it changes the scene or what the game reports, where the same game
// played the same way without it does not.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "core/KeyHelp.h"
#include "engine/scene/Node.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "games/Registry.h"
#include "tests/fixtures/BuiltGames.h"
#include "tests/fixtures/InProcessGame.h"

namespace {
using testing_support::InProcessGame;

// Games whose keys need a moment of the game to mean anything: how long after the start of
// play they are pressed. The rest are pressed at once.
float PressAfter(const std::string& game) {
  if (game == "AnswerGame") return 1.5f;      // the first sum and its answers fade in
  if (game == "BirdGame") return 0.8f;        // the birds slide into place
  if (game == "HorseRacingGame") return 0.8f; // a stop is refused for half a second
  if (game == "CountFishGame") return 6.5f;   // the school swims past before the count opens
  return 0.3f;
}

// What a player could notice of the game: where everything is, what it says and what colour
// it is, and everything the game reported.
std::string Snapshot(InProcessGame& g) {
  std::ostringstream s;
  std::vector<eng::Node*> todo{g.engine.scene().root()};
  while (!todo.empty()) {
    eng::Node* n = todo.back();
    todo.pop_back();
    if (!n->activeInHierarchy()) continue;
    const eng::Vec2 p = n->position();
    s << n->name() << ' ' << std::lround(p.x) << ' ' << std::lround(p.y) << ' ' << std::lround(n->rotation()) << ' '
      << std::lround(n->localScale().x * 100);
    if (auto* graphic = n->GetComponent<eng::Graphic>()) s << ' ' << std::lround(graphic->color().r * 255) << ','
      << std::lround(graphic->color().g * 255) << ',' << std::lround(graphic->color().b * 255) << ','
      << std::lround(graphic->color().a * 255);
    if (auto* text = n->GetComponent<eng::Text>()) s << " \"" << text->text() << '"';
    s << '\n';
    for (int i = n->childCount() - 1; i >= 0; --i) todo.push_back(n->child(i));
  }
  for (nlohmann::json j : g.trace) {
    j.erase("t");
    j.erase("f");
    s << j.dump() << '\n';
  }
  return s.str();
}

// Runs what in a copy of this process, from where the game stands now, and hands back what it
// returned; the game here goes on untouched. Each key is tried from the same moment of one
// game this way, without playing the countdown again.
std::string InACopy(const std::function<std::string()>& what) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return "no pipe";
  const pid_t child = fork();
  if (child == 0) {
    close(pipeEnds[0]);
    const std::string out = what();
    for (size_t done = 0; done < out.size();) {
      const ssize_t n = write(pipeEnds[1], out.data() + done, out.size() - done);
      if (n <= 0) break;
      done += size_t(n);
    }
    _exit(0);
  }
  close(pipeEnds[1]);
  std::string in;
  char buffer[1 << 16];
  for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) in.append(buffer, size_t(n));
  close(pipeEnds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  return child > 0 && WIFEXITED(status) ? in : "the copy failed";
}

void Hold(InProcessGame& g, const std::string& key, float seconds) {
  g.engine.input().QueueKey(key, true);
  g.Run(seconds);
  g.engine.input().QueueKey(key, false);
}

// After the key before (if any), the key (if any) is held for a third of a second; the game is
// looked at while it is held, as it is let go and a little later, so a short flash counts.
std::string WithKey(InProcessGame& g, const std::string& before, const std::string& key) {
  if (!before.empty()) {
    Hold(g, before, 0.3f);
    g.Run(0.2f);
  }
  std::string seen;
  if (!key.empty()) g.engine.input().QueueKey(key, true);
  g.Run(0.1f);
  seen += Snapshot(g);
  g.Run(0.25f);
  seen += Snapshot(g);
  if (!key.empty()) g.engine.input().QueueKey(key, false);
  g.Run(0.3f);
  return seen + Snapshot(g);
}

// The key changes the game, from now or, where it would only ask for what already is (the lane
// a dragon is in, the way a snake goes), after another key of its row.
bool Acts(InProcessGame& g, const std::vector<std::string>& row, size_t i) {
  if (InACopy([&] { return WithKey(g, "", row[i]); }) != InACopy([&] { return WithKey(g, "", ""); })) return true;
  if (row.size() < 2) return false;
  const std::string& other = row[i > 0 ? i - 1 : 1];
  return InACopy([&] { return WithKey(g, other, row[i]); }) != InACopy([&] { return WithKey(g, other, ""); });
}

std::vector<std::string> Keys(const std::string& row) {
  std::vector<std::string> keys;
  std::istringstream in(row);
  for (std::string k; in >> k;) keys.push_back(k);
  return keys;
}

class KeysAct : public testing::TestWithParam<std::string> {};

TEST_P(KeysAct, EveryKeyTheHelpNamesActs) {
  const std::string game = GetParam();
  const dp::GameKeyHelp* help = dp::KeyHelpOf(game);
  ASSERT_TRUE(help) << game << " declares no keys";
  InProcessGame g(game, /*vsHuman=*/true, 1);
  ASSERT_TRUE(g.UntilPlay());
  g.Run(PressAfter(game));
  const std::string without = InACopy([&] { return WithKey(g, "", ""); });
  ASSERT_EQ(InACopy([&] { return WithKey(g, "", ""); }), without) << "the same play must look the same";
  for (const auto* side : {&help->red, &help->blue})
    for (const dp::KeyLine& line : *side)
      for (const std::string& rowText : line.rows) {
        const auto row = Keys(rowText);
        for (size_t i = 0; i < row.size(); ++i)
          EXPECT_TRUE(Acts(g, row, i)) << game << ": " << row[i] << " (" << dp::PhraseKey(line.does) << ") does nothing";
      }
}

// Tic-tac-toe, card flop and whack-a-mole are given their keys by their own folders, whose
// tests press every one of them. In the turn games (dice tycoon, pinball) a key acts only on
// its side's turn and on what that turn has open; their own tests press them turn by turn.
std::vector<std::string> GamesWithTheirKeysHere() {
  std::vector<std::string> games;
  for (const std::string& g : testing_support::BuiltGames())
    if (g != "ConnectionGame" && g != "FlopGame" && g != "WhackamoleGame" && g != "MonopolyGame" && g != "PinballGame")
      games.push_back(g);
  return games;
}

INSTANTIATE_TEST_SUITE_P(Games, KeysAct, testing::ValuesIn(GamesWithTheirKeysHere()),
                         [](const testing::TestParamInfo<std::string>& i) { return i.param; });

}  // namespace
