/*
 * Turns the program's arguments into a RunOptions in one left-to-right pass over the base options.
 * Branches that need a value pull the next argument through one local helper and refuse a wrong
 * one through another, so a failing branch has set error before it returns. The first bad argument
 * ends the pass and drops the half-filled options, which is why a branch may write straight into a
 * field and check it afterwards.
 */
#include "app/CommandLine.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace app {
namespace {
/// A finite number written in full: "nan", "inf" and trailing text are refused, since a run
/// bounded by nan seconds would never end.
bool ToDouble(const std::string& s, double& out) {
  // On an empty string strtod leaves end on the terminator, which the test below would take for a
  // complete 0.
  if (s.empty()) return false;
  char* end = nullptr;
  // strtod sets errno on a range error but never clears it, so a stale ERANGE would refuse a good
  // number.
  errno = 0;
  out = std::strtod(s.c_str(), &end);
  return end && *end == '\0' && errno != ERANGE && std::isfinite(out);
}
/// Digits only (no sign, no spaces), within range.
bool ToUInt(const std::string& s, uint64_t& out) {
  // strtoull accepts leading spaces and a sign and would turn "-1" into 18446744073709551615, so
  // the digits are checked first. A number past 64 bits, such as 18446744073709551616, is caught
  // by ERANGE below.
  if (s.empty() || s.find_first_not_of("0123456789") != std::string::npos) return false;
  errno = 0;
  out = std::strtoull(s.c_str(), nullptr, 10);
  return errno != ERANGE;
}
}  // namespace

const char* Usage() {
  return "usage: duelparty [--headless] [--fps N] [--seed N] [--max-seconds T] [--exit-on EVENT[:ARG]]\n"
         "                 [--game NAME [--vs ai|human] [--difficulty easy|normal|hard]]\n"
         "                 [--input FILE] [--monkey SEED] [--trace FILE|-] [--screenshot FILE@T]...\n"
         "                 [--data DIR] [--prefs FILE] [--lang NAME] [--window WxH] [--no-ads] [--frame-stats]\n"
         "                 [--record FILE] [--frames N]\n";
}

std::optional<RunOptions> ParseCommandLine(const std::vector<std::string>& args, std::string& error,
                                           RunOptions base) {
  RunOptions o = std::move(base);
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Kept as typed, so later code can tell an option named here from one that came with base:
    // Session::Open lets a given --prefs win over a recorded store.
    o.given.insert(a);
    // Takes the next argument whatever it looks like, even one starting with "--", and steps i
    // past it so the loop does not read it as an option. The reference a was bound before the step
    // and still names the option.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    // Reports a value that is there but wrong, naming the option, the value and what it takes.
    auto bad = [&](const std::string& v, const char* expected) {
      error = "bad " + a + " '" + v + "' (" + expected + ")";
      return std::nullopt;
    };
    std::string v;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--no-ads") {
      o.noAds = true;
    } else if (a == "--frame-stats") {
      o.frameStats = true;
    } else if (a == "--fps") {
      uint64_t n = 0;
      if (!value(v)) return std::nullopt;
      // The fixed frame step is 1 / fps, so 0 must not get through.
      if (!ToUInt(v, n) || n < 1 || n > 1000) return bad(v, "frames per second, 1 to 1000");
      o.fps = int(n);
    } else if (a == "--frames") {
      if (!value(v)) return std::nullopt;
      if (!ToUInt(v, o.frames) || o.frames < 1) return bad(v, "a number of frames, 1 or more");
    } else if (a == "--seed") {
      if (!value(v)) return std::nullopt;
      if (!ToUInt(v, o.seed)) return bad(v, "a whole number");
    } else if (a == "--max-seconds") {
      if (!value(v)) return std::nullopt;
      if (!ToDouble(v, o.maxSeconds) || o.maxSeconds <= 0) return bad(v, "seconds above 0");
      o.maxSecondsGiven = true;
    } else if (a == "--exit-on") {
      if (!value(v)) return std::nullopt;
      // Only the first colon splits: "a:b:c" waits for event "a" with argument "b:c", and "a"
      // alone leaves the argument as it was.
      auto colon = v.find(':');
      o.exitOnEvent = v.substr(0, colon);
      if (colon != std::string::npos) o.exitOnArg = v.substr(colon + 1);
      if (o.exitOnEvent.empty()) return bad(v, "EVENT[:ARG]");
    } else if (a == "--game") {
      if (!value(o.game)) return std::nullopt;
      if (o.game.empty() || o.game.find('/') != std::string::npos) return bad(o.game, "a game's catalog name");
    } else if (a == "--vs") {
      if (!value(o.vs)) return std::nullopt;
      if (o.vs != "ai" && o.vs != "human") return bad(o.vs, "ai or human");
    } else if (a == "--difficulty") {
      if (!value(o.difficulty)) return std::nullopt;
      if (o.difficulty != "easy" && o.difficulty != "normal" && o.difficulty != "hard")
        return bad(o.difficulty, "easy, normal or hard");
    } else if (a == "--input") {
      if (!value(o.inputFile)) return std::nullopt;
    } else if (a == "--monkey") {
      // Goes through a local because o.monkey is an optional: seed 0 is valid and differs from no
      // monkey at all.
      uint64_t s = 0;
      if (!value(v)) return std::nullopt;
      if (!ToUInt(v, s)) return bad(v, "a whole number");
      o.monkey = s;
    } else if (a == "--trace") {
      if (!value(o.tracePath)) return std::nullopt;
    } else if (a == "--screenshot") {
      if (!value(v)) return std::nullopt;
      auto at = v.rfind('@');
      Screenshot s;
      if (at == std::string::npos || at == 0 || !ToDouble(v.substr(at + 1), s.time) || s.time < 0)
        return bad(v, "FILE@SECONDS");
      s.path = v.substr(0, at);
      o.screenshots.push_back(s);
    } else if (a == "--record") {
      if (!value(o.recordPath)) return std::nullopt;
      if (o.recordPath.empty()) return bad(o.recordPath, "a file to write");
    } else if (a == "--data") {
      if (!value(o.dataDir)) return std::nullopt;
    } else if (a == "--prefs") {
      if (!value(o.prefsPath)) return std::nullopt;
    } else if (a == "--lang") {
      if (!value(o.lang)) return std::nullopt;
    } else if (a == "--window") {
      if (!value(v)) return std::nullopt;
      // "450x974" splits at index 3 into 450 and 974. A second x, as in "450x974x2", stays in the
      // height and fails the digits test.
      auto x = v.find('x');
      uint64_t w = 0, h = 0;
      if (x == std::string::npos || !ToUInt(v.substr(0, x), w) || !ToUInt(v.substr(x + 1), h) || w < 16 || h < 16 ||
          w > 8192 || h > 8192)
        return bad(v, "WxH, each 16 to 8192");
      o.windowW = int(w);
      o.windowH = int(h);
    } else {
      error = "unknown argument " + a;
      return std::nullopt;
    }
  }
  return o;
}

}  // namespace app
