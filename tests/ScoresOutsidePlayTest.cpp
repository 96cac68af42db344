/*
 * Feeds hand-written traces to ScoresOutsidePlay and checks which score texts it names. Each case
 * lists short lines that Trace turns into the JSON records of a GameRun, so no game has to run.
 * The check answers with one string, from which the test cuts the texts again to compare them with
 * the expected list.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/fixtures/RunGame.h"

namespace {
using testing_support::BeforePlay;
using testing_support::GameRun;
using testing_support::ScoresOutsidePlay;

// A trace from lines of "ev t [text]", e.g. "score 2.5 01".
GameRun Trace(const std::vector<std::string>& lines) {
  GameRun run;
  for (const std::string& line : lines) {
    std::istringstream in(line);
    std::string ev, text;
    double t = 0;
    in >> ev >> t >> text;
    nlohmann::json j = {{"ev", ev}, {"t", t}};
    // The text stays a string, so the cases can tell "0" from "00".
    if (ev == "score") j.update({{"side", "red"}, {"text", text}});
    run.trace.push_back(j);
  }
  return run;
}

// The minigame tests lean on this check for "no score moves outside play", so it must name
// every line that breaks it and only those.
TEST(ScoresOutsidePlay, NamesTheScoresShownBeforePlayOrAfterTheEnd) {
  struct Case {
    const char* name;
    std::vector<std::string> trace;
    BeforePlay before;
    std::vector<std::string> found;  ///< the texts of the lines it should name, in order
  };
  // Several cases share one time between two lines: with game_end at 5, a score at 5 passes when
  // listed before it and is named when listed after it.
  const std::vector<Case> cases = {
      {"points only in play", {"score 0.1 0", "play_start 2", "score 3 01", "score 9 02", "game_end 9"}, {}, {}},
      {"a point before play", {"score 0.1 0", "score 1 01", "play_start 2"}, {}, {"01"}},
      {"a score after the end, even a zero, even in the end's frame",
       {"play_start 2", "score 5 01", "game_end 5", "score 5 0", "score 6 02"}, {}, {"0", "02"}},
      {"the end's frame before the end line is still play", {"play_start 2", "score 5 01", "game_end 5"}, {}, {}},
      {"the start's frame before the start line is before play", {"score 2 01", "play_start 2"}, {}, {"01"}},
      {"lives shown with the start line are in play", {"score 0.1 0", "play_start 2", "score 2 01"}, {}, {}},
      {"unless the whole start frame is before play", {"play_start 2", "score 2 01", "score 2.1 02"},
       {.wholeStartFrame = true}, {"01"}},
      {"another board's openings", {"score 0.1 03", "score 0.2 0", "play_start 2", "score 4 02"},
       {.openings = {"03"}}, {"0"}},
      {"a zero written otherwise is no opening", {"score 0.1 00", "play_start 2"}, {}, {"00"}},
      {"no start: all before play", {"score 0.1 0", "score 3 01"}, {}, {"01"}},
      {"a second start changes nothing", {"play_start 2", "play_stop 4", "score 5 01", "play_start 6"}, {}, {}},
  };
  for (const Case& c : cases) {
    const std::string found = ScoresOutsidePlay(Trace(c.trace), c.before);
    std::vector<std::string> texts;
    // The marker is 8 characters long, so at + 8 is where the value starts and the next quote ends
    // it. This needs JSON with no space after the colon.
    for (size_t at = found.find("\"text\":\""); at != std::string::npos; at = found.find("\"text\":\"", at + 1))
      texts.push_back(found.substr(at + 8, found.find('"', at + 8) - at - 8));
    // Comparing whole vectors makes order and repeats count too.
    EXPECT_EQ(texts, c.found) << c.name << "\n" << found;
  }
}

}  // namespace
