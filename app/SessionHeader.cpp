/*
 * Turns a run's options and the machine's state into header lines, and such lines back into
 * options. For a recording, Freeze pins the language, day and network and returns the lines. For a
 * replay, Apply comes first: it checks each line and fills the options, handling date, network and
 * store itself and passing the other keys to the command-line parser. Restore then hands the day,
 * network and store kept in those options to the engine.
 */
#include "app/SessionHeader.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/Engine.h"

namespace app {
namespace {
/// The header keys that are command-line options (without their dashes).
constexpr const char* kOptionKeys[] = {"seed", "fps",    "window",  "game",    "vs",
                                       "difficulty", "lang", "no-ads", "exit-on", "max-seconds"};

struct NetworkName {
  eng::Reachability reach;
  const char* name;
};
// Freeze writes these names, and ApplyMachineKey and Restore look them up, so renaming one makes
// existing recordings fail as a bad network.
constexpr NetworkName kNetworks[] = {{eng::Reachability::NotReachable, "none"},
                                     {eng::Reachability::ViaCarrier, "carrier"},
                                     {eng::Reachability::ViaLocalArea, "local"}};

bool ToDate(const std::string& s, eng::LocalDate& out) {
  int y = 0, m = 0, d = 0;
  char rest = 0;
  // The trailing %c catches short fields that pass the length check: "2024-1-1ab" has ten
  // characters, but sscanf returns 4 instead of 3.
  if (s.size() != 10 || std::sscanf(s.c_str(), "%4d-%2d-%2d%c", &y, &m, &d, &rest) != 3) return false;
  if (y < 1 || m < 1 || m > 12 || d < 1 || d > 31) return false;
  out = {y, m, d};
  return true;
}

std::string DateText(eng::LocalDate d) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", d.year, d.month, d.day);
  return buf;
}

bool IsOptionKey(const std::string& key) {
  for (const char* k : kOptionKeys)
    if (key == k) return true;
  return false;
}

/// Reads one machine key into the options; "" when sound, else the problem.
std::string ApplyMachineKey(const InputScript::HeaderLine& h, RunOptions& o) {
  if (h.key == "date") {
    eng::LocalDate d;
    if (!ToDate(h.value, d)) return "bad date '" + h.value + "' (YYYY-MM-DD)";
    o.date = h.value;
  } else if (h.key == "network") {
    bool known = false;
    for (const auto& n : kNetworks) known = known || h.value == n.name;
    if (!known) return "bad network '" + h.value + "' (none, carrier or local)";
    o.network = h.value;
  } else if (h.key == "store") {
    // The false argument turns parse exceptions off, so malformed text comes back as a discarded
    // value and ends as an error message.
    auto j = nlohmann::json::parse(h.value, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return "bad store (a JSON object on one line)";
    o.store = h.value;
  } else {
    return "unknown header key '" + h.key + "'";
  }
  return "";
}
}  // namespace

std::vector<std::string> SessionHeader::Freeze(const RunOptions& o, eng::Engine& engine, int windowW, int windowH) {
  auto& platform = engine.platform();
  // Each value is read once and used for both the override and the line, so midnight passing in
  // between cannot make the two differ.
  const std::string lang = platform.DeviceLanguage();
  const eng::LocalDate today = platform.Today();
  const eng::Reachability reach = platform.NetworkReachability();
  platform.SetLanguageOverride(lang);
  platform.SetDateOverride(today);
  platform.SetReachabilityOverride(int(reach));

  std::vector<std::string> lines;
  lines.push_back("seed " + std::to_string(o.seed));
  lines.push_back("fps " + std::to_string(o.fps));
  if (windowW > 0) lines.push_back("window " + std::to_string(windowW) + "x" + std::to_string(windowH));
  if (!o.game.empty()) {
    lines.push_back("game " + o.game);
    lines.push_back("vs " + o.vs);
    lines.push_back("difficulty " + o.difficulty);
  }
  lines.push_back("lang " + lang);
  if (o.noAds) lines.push_back("no-ads");
  if (!o.exitOnEvent.empty())
    lines.push_back("exit-on " + o.exitOnEvent + (o.exitOnArg.empty() ? "" : ":" + o.exitOnArg));
  if (o.maxSecondsGiven) {
    char buf[40];
    // Seventeen significant digits bring a double back exactly; 0.1 is written as
    // 0.10000000000000001.
    std::snprintf(buf, sizeof buf, "%.17g", o.maxSeconds);
    lines.push_back(std::string("max-seconds ") + buf);
  }
  lines.push_back("date " + DateText(today));
  for (const auto& n : kNetworks)
    if (n.reach == reach) lines.push_back(std::string("network ") + n.name);
  // Without an indent argument dump gives compact JSON and escapes line breaks inside strings, so
  // the store fits on one header line.
  lines.push_back("store " + engine.store().values().dump());
  return lines;
}

bool SessionHeader::Apply(const std::vector<InputScript::HeaderLine>& header, RunOptions& o, std::string& error) {
  // A copy from before the loop decides which options the command line named. It is put back at
  // the end, so keys read from the header never count as given, neither for a repeated key here
  // nor for the --prefs test in Restore.
  const std::set<std::string> given = o.given;
  for (const auto& h : header) {
    std::string problem;
    if (!IsOptionKey(h.key)) {
      problem = ApplyMachineKey(h, o);
    } else if (h.key == "no-ads" && !h.value.empty()) {
      problem = "no-ads takes no value";
    } else if (!given.count("--" + h.key)) {
      // Key and value become separate arguments: "seed 7" is parsed as --seed 7, with the options
      // gathered so far passed in.
      std::vector<std::string> args{"--" + h.key};
      if (!h.value.empty()) args.push_back(h.value);
      if (auto parsed = ParseCommandLine(args, problem, o)) o = std::move(*parsed);
    }
    if (!problem.empty()) {
      error = std::to_string(h.lineNo) + ": " + problem + ": " + h.text;
      return false;
    }
  }
  o.given = given;
  return true;
}

void SessionHeader::Restore(const RunOptions& o, eng::Engine& engine) {
  auto& platform = engine.platform();
  // An empty date fails ToDate and an empty network matches no name, so a header without them sets
  // no override.
  if (eng::LocalDate d; ToDate(o.date, d)) platform.SetDateOverride(d);
  for (const auto& n : kNetworks)
    if (o.network == n.name) platform.SetReachabilityOverride(int(n.reach));
  if (o.store && !o.given.count("--prefs")) engine.store().Restore(nlohmann::json::parse(*o.store, nullptr, false));
}

}  // namespace app
