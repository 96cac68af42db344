#include "app/CommandLine.h"

#include <cstdlib>

namespace app {
namespace {
bool ToDouble(const std::string& s, double& out) {
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  return !s.empty() && end && *end == '\0';
}
bool ToUInt(const std::string& s, uint64_t& out) {
  if (s.empty() || s[0] == '-') return false;
  char* end = nullptr;
  out = std::strtoull(s.c_str(), &end, 10);
  return end && *end == '\0';
}
}  // namespace

const char* Usage() {
  return "usage: duelparty [--headless] [--fps N] [--seed N] [--max-seconds T] [--exit-on EVENT[:ARG]]\n"
         "                 [--game NAME [--vs ai|human] [--difficulty easy|normal|hard]]\n"
         "                 [--input FILE] [--monkey SEED] [--trace FILE|-] [--screenshot FILE@T]...\n"
         "                 [--data DIR] [--prefs FILE] [--lang NAME] [--window WxH]\n";
}

std::optional<RunOptions> ParseCommandLine(const std::vector<std::string>& args, std::string& error) {
  RunOptions o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--fps") {
      uint64_t n = 0;
      if (!value(v) || !ToUInt(v, n) || n < 1 || n > 1000) return error = error.empty() ? "bad --fps" : error, std::nullopt;
      o.fps = int(n);
    } else if (a == "--seed") {
      if (!value(v) || !ToUInt(v, o.seed)) return error = error.empty() ? "bad --seed" : error, std::nullopt;
    } else if (a == "--max-seconds") {
      if (!value(v) || !ToDouble(v, o.maxSeconds) || o.maxSeconds <= 0)
        return error = error.empty() ? "bad --max-seconds" : error, std::nullopt;
      o.maxSecondsGiven = true;
    } else if (a == "--exit-on") {
      if (!value(v)) return std::nullopt;
      auto colon = v.find(':');
      o.exitOnEvent = v.substr(0, colon);
      if (colon != std::string::npos) o.exitOnArg = v.substr(colon + 1);
    } else if (a == "--game") {
      if (!value(o.game)) return std::nullopt;
    } else if (a == "--vs") {
      if (!value(o.vs) || (o.vs != "ai" && o.vs != "human")) return error = "bad --vs", std::nullopt;
    } else if (a == "--difficulty") {
      if (!value(o.difficulty) || (o.difficulty != "easy" && o.difficulty != "normal" && o.difficulty != "hard"))
        return error = "bad --difficulty", std::nullopt;
    } else if (a == "--input") {
      if (!value(o.inputFile)) return std::nullopt;
    } else if (a == "--monkey") {
      uint64_t s = 0;
      if (!value(v) || !ToUInt(v, s)) return error = error.empty() ? "bad --monkey" : error, std::nullopt;
      o.monkey = s;
    } else if (a == "--trace") {
      if (!value(o.tracePath)) return std::nullopt;
    } else if (a == "--screenshot") {
      if (!value(v)) return std::nullopt;
      auto at = v.rfind('@');
      Screenshot s;
      if (at == std::string::npos || at == 0 || !ToDouble(v.substr(at + 1), s.time) || s.time < 0)
        return error = "bad --screenshot (FILE@SECONDS)", std::nullopt;
      s.path = v.substr(0, at);
      o.screenshots.push_back(s);
    } else if (a == "--data") {
      if (!value(o.dataDir)) return std::nullopt;
    } else if (a == "--prefs") {
      if (!value(o.prefsPath)) return std::nullopt;
    } else if (a == "--lang") {
      if (!value(o.lang)) return std::nullopt;
    } else if (a == "--window") {
      if (!value(v)) return std::nullopt;
      auto x = v.find('x');
      uint64_t w = 0, h = 0;
      if (x == std::string::npos || !ToUInt(v.substr(0, x), w) || !ToUInt(v.substr(x + 1), h) || w < 16 || h < 16 ||
          w > 8192 || h > 8192)
        return error = "bad --window (WxH)", std::nullopt;
      o.windowW = int(w);
      o.windowH = int(h);
    } else {
      error = "unknown argument " + a;
      return std::nullopt;
    }
  }
  if (!o.game.empty() && o.game.find('/') != std::string::npos) return error = "bad --game", std::nullopt;
  return o;
}

}  // namespace app
