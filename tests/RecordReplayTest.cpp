// Recorded sessions: a run's input written with --record replays, with no option but the
// file, to the very same trace.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>

#include "tests/fixtures/RunGame.h"

namespace {
using testing_support::GameRun;
using testing_support::RunExactly;
using testing_support::RunGame;
using testing_support::ScratchDir;

std::string ReadText(const std::string& path) {
  std::ifstream in(path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// A window run's own lines, which are not input and do not replay: whether it found a sound
/// device, and where it leaves the window.
bool WindowsOwn(const nlohmann::json& line) {
  const std::string ev = line.value("ev", "");
  if (ev == "prefs") return line.value("key", "").rfind("Window_", 0) == 0;
  return ev == "log" && line.value("msg", "").rfind("no sound device", 0) == 0;
}

GameRun WithoutWindowsOwn(GameRun run) {
  std::erase_if(run.trace, WindowsOwn);
  return run;
}

/// The replay's trace equals the recorded run's, line for line; names the first difference.
void ExpectSameTrace(const GameRun& recordedRun, const GameRun& replayed, const std::string& name) {
  const GameRun recorded = WithoutWindowsOwn(recordedRun);
  EXPECT_EQ(replayed.exitCode, recorded.exitCode) << name;
  const size_t n = std::min(recorded.trace.size(), replayed.trace.size());
  for (size_t i = 0; i < n; ++i) {
    if (recorded.trace[i] == replayed.trace[i]) continue;
    ADD_FAILURE() << name << ": line " << i + 1 << " differs\nrecorded: " << recorded.trace[i].dump()
                  << "\nreplayed: " << replayed.trace[i].dump();
    return;
  }
  EXPECT_EQ(replayed.trace.size(), recorded.trace.size())
      << name << ", first line past the shorter: "
      << (recorded.trace.size() > n ? recorded.trace[n].dump() : replayed.trace.size() > n ? replayed.trace[n].dump() : "");
}

/// A game to record, and how.
struct Session {
  std::string game, vs, difficulty;
  int seed;
  std::string Name() const { return game + " " + vs + " " + difficulty + " seed " + std::to_string(seed); }
  std::vector<std::string> Args(const std::string& record) const {
    return {"--game", game, "--vs", vs, "--difficulty", difficulty, "--seed", std::to_string(seed),
            "--monkey", std::to_string(seed), "--record", record};
  }
};

const Session kSessions[] = {
    {"ConnectionGame", "ai", "hard", 3}, {"PingPongGame", "human", "normal", 5}, {"KnifeGame", "ai", "easy", 7},
    {"TankGame", "human", "normal", 1},  {"PinballGame", "ai", "normal", 4},
};

/// Records each session with the launcher and extra arguments, each on a settings file of its
/// own (a window stores where it was left), then replays every recording headless with
/// nothing but the file, all side by side; returns (recorded, replayed) pairs.
std::vector<std::pair<GameRun, GameRun>> RecordAndReplay(const ScratchDir& dir, const std::vector<std::string>& extra,
                                                        const std::vector<std::string>& launcher = {}) {
  std::vector<std::future<GameRun>> recording;
  for (const Session& s : kSessions) {
    auto args = s.Args(dir.File(s.game + ".rec"));
    args.insert(args.end(), {"--prefs", dir.Write(s.game + ".json", "{\"Game_AdsEnabled\": 0}")});
    args.insert(args.end(), extra.begin(), extra.end());
    recording.push_back(std::async(std::launch::async, [args, launcher] { return RunExactly(args, launcher); }));
  }
  std::vector<GameRun> recorded;
  for (auto& f : recording) recorded.push_back(f.get());
  std::vector<std::future<GameRun>> replaying;
  for (const Session& s : kSessions) {
    const std::string file = dir.File(s.game + ".rec");
    replaying.push_back(std::async(std::launch::async, [file] { return RunExactly({"--headless", "--input", file}); }));
  }
  std::vector<std::pair<GameRun, GameRun>> out;
  for (size_t i = 0; i < recorded.size(); ++i) out.emplace_back(std::move(recorded[i]), replaying[i].get());
  return out;
}

// Whole monkey games, the computer and two people, each to its end dialog.
TEST(RecordReplay, HeadlessMonkeyGamesReplayLineForLine) {
  ScratchDir dir;
  const auto runs = RecordAndReplay(dir, {"--headless", "--exit-on", "dialog_open:GameEnd"});
  for (size_t i = 0; i < runs.size(); ++i) {
    const auto& [recorded, replayed] = runs[i];
    EXPECT_EQ(recorded.exitCode, 0) << kSessions[i].Name();
    EXPECT_EQ(recorded.All("game_end").size(), 1u) << kSessions[i].Name();
    ExpectSameTrace(recorded, replayed, kSessions[i].Name());
  }
}

// The window's frames last what they last; the recording keeps each step, so a headless replay
// still lands every event in its frame.
TEST(RecordReplay, WindowSessionsReplayHeadlessLineForLine) {
  if (!testing_support::CanRunWindowed()) GTEST_SKIP() << "xvfb-run is not installed: no window to record";
  ScratchDir dir;
  const auto runs = RecordAndReplay(dir, {"--max-seconds", "6"}, testing_support::kInVirtualDisplay);
  for (size_t i = 0; i < runs.size(); ++i) {
    const auto& [recorded, replayed] = runs[i];
    if (recorded.exitCode != 3) {
      ADD_FAILURE() << kSessions[i].Name() << ": the window run did not play (status " << recorded.exitCode << ")";
      continue;
    }
    EXPECT_NE(ReadText(dir.File(kSessions[i].game + ".rec")).find(" frame "), std::string::npos) << kSessions[i].Name();
    EXPECT_FALSE(recorded.All("play_start").empty()) << kSessions[i].Name();
    ExpectSameTrace(recorded, replayed, kSessions[i].Name());
  }
}

/// Records a scripted run (it must run out of time), checks that the recording holds every
/// written text, replays it with nothing but the file and compares; returns the recorded run.
GameRun RecordScript(std::vector<std::string> args, const std::string& script, std::initializer_list<const char*> written,
                     const std::string& name) {
  ScratchDir dir;
  const std::string rec = dir.File("session.rec");
  args.insert(args.end(), {"--record", rec});
  const auto recorded = RunGame(args, script);
  EXPECT_EQ(recorded.exitCode, 3) << name << ": " << recorded.errors;
  const std::string text = ReadText(rec);
  for (const char* w : written) EXPECT_NE(text.find(w), std::string::npos) << name << ": '" << w << "' missing from\n" << text;
  ExpectSameTrace(recorded, RunExactly({"--headless", "--input", rec}), name);
  return recorded;
}

// A scripted run records what the script fed in: taps at nodes, keys, the wheel, the mouse,
// a finger up in the frame it went down, and the application going away and back.
TEST(RecordReplay, RecordingAScriptedRunWritesWhatWasFed) {
  RecordScript({"--game", "ConnectionGame", "--vs", "human", "--max-seconds", "6"},
               "0.5 wheel 560 1200 -2\n"
               "+0.2 mouse down 560 900\n+0.05 mouse up 560 900\n"
               "+0.3 tap @Item_4\n"
               "+0.4 down 7 300 300\n+0 up 7 310 300\n"
               "+0.3 keydown left_shift\n+0.1 keyup left_shift\n+0.1 key return\n"
               "+0.2 pause\n+0.5 resume\n"
               "+0.5 tap 560 600\n",
               {" wheel ", " mouse down ", " mouse up ", " down 7 300 300\n", " keydown left_shift", " keyup return", " pause",
                " resume"},
               "scripted run");
}

// Pads are recorded as pad lines, numbered as the run first saw them, also one that leaves
// mid-game and comes back.
TEST(RecordReplay, PadsAreRecordedAndReplayed) {
  const auto recorded = RecordScript(
      {"--game", "KnifeGame", "--vs", "human", "--max-seconds", "8"},
      "0 pad 0 connect\n0 pad 3 connect\n0 wait play_start\n"
      "+0.3 pad 0 button south down\n+0.05 pad 0 button south up\n"
      "+0.3 pad 3 axis leftx -0.75\n+0.2 pad 3 axis leftx 0\n+0.1 pad 3 button south down\n+0.05 pad 3 button south up\n"
      "+0.3 pad 0 disconnect\n+0.5 pad 0 connect\n+0.2 pad 0 button south down\n+0 pad 0 button south up\n",
      {" pad 0 connect\n", " pad 1 connect\n", " pad 1 axis leftx -0.75\n", " pad 0 disconnect\n", " pad 0 button south down\n",
       " pad 1 button south up\n"},
      "pads");
  EXPECT_GE(recorded.All("game_event").size(), 3u) << "the pads threw no knives";
}

// The header holds what shaped the run, a replay takes it from there, and an option given on
// the command line wins over the header's.
TEST(RecordReplay, HeaderShapesTheReplayAndTheCommandLineWins) {
  ScratchDir dir;
  const std::string rec = dir.File("session.rec");
  const auto recorded = RunExactly({"--headless", "--prefs", dir.File("prefs.json"), "--game", "ConnectionGame", "--vs",
                                    "human", "--lang", "French", "--seed", "9", "--no-ads", "--monkey", "4",
                                    "--max-seconds", "4", "--record", rec});
  ASSERT_EQ(recorded.exitCode, 3) << recorded.errors;
  const std::string text = ReadText(rec);
  for (const char* line : {"#! seed 9\n", "#! game ConnectionGame\n", "#! vs human\n", "#! difficulty normal\n",
                           "#! lang French\n", "#! no-ads\n", "#! max-seconds 4\n", "#! date ", "#! network ", "#! store {"})
    EXPECT_NE(text.find(line), std::string::npos) << line << " missing from the header";
  EXPECT_EQ(recorded.First("language").value("name", ""), "French");

  ExpectSameTrace(recorded, RunExactly({"--headless", "--input", rec}), "replay with no options");

  const auto overridden = RunExactly({"--headless", "--input", rec, "--lang", "German", "--max-seconds", "2"});
  EXPECT_EQ(overridden.exitCode, 3) << overridden.errors;
  EXPECT_EQ(overridden.First("language").value("name", ""), "German");
  ASSERT_FALSE(overridden.trace.empty());
  EXPECT_LE(overridden.trace.back().value("t", 99.0), 2.0);
  EXPECT_EQ(overridden.First("game_load").value("name", ""), "ConnectionGame");
}

// Every header line and frame stamp the reader does not understand ends the run before it
// starts, naming the line.
TEST(RecordReplay, BadHeaderLinesAreNamed) {
  struct Case {
    std::string script, message;
  };
  const Case cases[] = {
      {"#! colour red\n", "input.txt:1: unknown header key 'colour': #! colour red"},
      {"# a recording\n#! fps fast\n", "input.txt:2: bad --fps 'fast'"},
      {"#! game\n", "input.txt:1: --game needs a value: #! game"},
      {"#! no-ads please\n", "input.txt:1: no-ads takes no value"},
      {"#!\n", "input.txt:1: empty header line"},
      {"#! date 2026-13-01\n", "input.txt:1: bad date '2026-13-01'"},
      {"#! network wifi\n", "input.txt:1: bad network 'wifi'"},
      {"#! store [1, 2]\n", "input.txt:1: bad store"},
      {"#! store {\"Game_AdsEnabled\": 0\n", "input.txt:1: bad store"},
      {"f1 tap 10 10\n#! seed 3\n", "input.txt:2: header line after the first event: #! seed 3"},
      {"f0 tap 10 10\n", "input.txt:1: bad frame 'f0'"},
      {"fx tap 10 10\n", "input.txt:1: bad frame 'fx'"},
      {"f3 frame -0.5\n", "input.txt:1: bad frame step '-0.5'"},
      {"f3 frame nan\n", "input.txt:1: bad frame step 'nan'"},
      {"f3 mouse drag 1 2\n", "input.txt:1: mouse takes down, up or move, not 'drag'"},
      {"f3 quit now\n", "input.txt:1: wrong arguments for quit"},
  };
  for (const Case& c : cases) {
    const auto run = RunGame({"--max-seconds", "2"}, c.script);
    EXPECT_EQ(run.exitCode, 1) << c.message;
    EXPECT_TRUE(run.trace.empty()) << c.message;
    EXPECT_NE(run.errors.find(c.message), std::string::npos) << "wanted: " << c.message << "\ngot: " << run.errors;
  }
}

// A record file that cannot be written stops the run before it starts.
TEST(RecordReplay, UnwritableRecordFileEndsTheRunBeforeItStarts) {
  ScratchDir dir;
  std::filesystem::create_directory(dir.File("folder"));
  for (const std::string& path : {std::string("/nonexistent/session.rec"), dir.File("folder")}) {
    const auto run = RunGame({"--max-seconds", "2", "--record", path});
    EXPECT_EQ(run.exitCode, 1) << path;
    EXPECT_TRUE(run.trace.empty()) << path;
    EXPECT_NE(run.errors.find("cannot write " + path), std::string::npos) << run.errors;
  }
  EXPECT_EQ(RunGame({"--record"}).exitCode, 1);
}

// The file grows a whole frame at a time, so a killed run leaves a prefix that replays.
TEST(RecordReplay, KilledRecordingLeavesAReplayablePrefix) {
  ScratchDir dir;
  const std::string rec = dir.File("session.rec");
  // Real time bounds it: a headless run of ten game hours is killed long before its end.
  const auto killed = RunExactly({"--headless", "--prefs", dir.File("prefs.json"), "--no-ads", "--game", "TankGame",
                                  "--vs", "human", "--monkey", "6", "--max-seconds", "36000", "--record", rec},
                                 {"timeout", "-s", "KILL", "3"});
  EXPECT_TRUE(killed.exitCode != 0 && killed.exitCode != 1 && killed.exitCode != 3)
      << "the run was meant to be killed, not to end (" << killed.exitCode << ")";
  const std::string text = ReadText(rec);
  ASSERT_NE(text.find("\nf"), std::string::npos) << "no event was written before the kill";
  EXPECT_EQ(text.back(), '\n');
  const auto replayed = RunExactly({"--headless", "--input", rec, "--max-seconds", "8"});
  EXPECT_EQ(replayed.exitCode, 3) << replayed.errors;
  EXPECT_FALSE(replayed.All("play_start").empty());
}

}  // namespace
