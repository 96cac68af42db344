/*
 * Checks that invalid UTF-8 is replaced rather than passed on, first in ToValidUtf8 and
 * IsValidUtf8 directly, then through the trace. The second test routes a log warning into
 * Trace::Emit and captures each event as a dumped line, so it covers text that arrives by way of
 * the log as well as nested values and object keys.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Trace.h"
#include "engine/base/Utf8.h"

namespace {
const std::string kFFFD = "\xEF\xBF\xBD";

TEST(Utf8, InvalidSequencesBecomeOneReplacementEach) {
  struct Case { const char* name; std::string in, out; };
  // The number of replacements depends on the second byte: FF FE gives two, since FE is no
  // continuation byte, while C0 AF gives one, since AF is one and goes with its lead byte.
  const std::vector<Case> cases = {
      {"ascii", "score 07", "score 07"},
      {"multi-byte kept", "\xE0\xB8\xAA\xE0\xB8\xA7 \xE6\x97\xA5 \xF0\x9F\x90\x9F", "\xE0\xB8\xAA\xE0\xB8\xA7 \xE6\x97\xA5 \xF0\x9F\x90\x9F"},
      {"stray continuation", "a\x80" "b", "a" + kFFFD + "b"},
      {"bad lead byte", "\xFF\xFE", kFFFD + kFFFD},
      {"truncated at the end", "ok\xE6\x97", "ok" + kFFFD},
      {"truncated before ascii", "\xE6\x97x", kFFFD + "x"},
      {"overlong slash", "\xC0\xAF", kFFFD},
      {"overlong three bytes", "\xE0\x80\xAF", kFFFD},
      {"surrogate", "\xED\xA0\x80", kFFFD},
      {"above U+10FFFF", "\xF4\x90\x80\x80", kFFFD},
      {"embedded zero kept", std::string("a\0b", 3), std::string("a\0b", 3)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(eng::ToValidUtf8(c.in), c.out) << c.name;
    // An input is valid exactly when its expected output equals it.
    EXPECT_EQ(eng::IsValidUtf8(c.in), c.in == c.out) << c.name;
    EXPECT_TRUE(eng::IsValidUtf8(eng::ToValidUtf8(c.in))) << c.name;
  }
}

TEST(Trace, InvalidUtf8IsWrittenReplacedNeverThrown) {
  std::vector<std::string> lines;
  // A sink that dumps strictly, as the harness's trace file does.
  eng::Trace::SetSink([&](nlohmann::json&& j) { lines.push_back(j.dump()); });
  eng::Log::SetSink([](eng::LogLevel level, const std::string& msg) {
    eng::Trace::Emit("log", {{"level", eng::ToString(level)}, {"msg", msg}});
  });
  eng::Log::SetQuiet(true);
  EXPECT_NO_THROW(eng::Log::Warning("cannot read /home/\xFF\xFEuser/prefs.json"));
  EXPECT_NO_THROW(eng::Trace::Emit("game_event", {{"name", "a\xC0"}, {"list", {"ok", "\xED\xA0\x80"}},
                                                  {"bad\xFFkey", {{"inner", "\x80"}}}}));
  eng::Log::SetSink(nullptr);
  // The trace sink is global and refers to the local lines, so it must not outlive the test.
  eng::Trace::SetSink(nullptr);
  eng::Log::SetQuiet(false);
  ASSERT_EQ(lines.size(), 2u);
  auto log = nlohmann::json::parse(lines[0]);
  EXPECT_EQ(log["msg"], "cannot read /home/" + kFFFD + kFFFD + "user/prefs.json");
  auto ev = nlohmann::json::parse(lines[1]);
  EXPECT_EQ(ev["name"], "a" + kFFFD);
  EXPECT_EQ(ev["list"][1], kFFFD);
  EXPECT_EQ(ev["bad" + kFFFD + "key"]["inner"], kFFFD);
  EXPECT_EQ(ev["ev"], "game_event");
}

}  // namespace
