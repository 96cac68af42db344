/*
 * Reads an input script into checked lines and plays them into the engine's input, frame by frame.
 * Parse does all the checking and converts numbers, keys and pad names up front, so Run can act on
 * a line without failing on its form. Feed walks the lines strictly in file order, holding back at
 * the first one not yet due, and queues the releases that taps and key presses left for the next
 * frame. A wait line stops that walk until OnTrace, called for each trace event, sees the awaited
 * one and restarts the relative clock from its time.
 */
#include "app/InputScript.h"

#include <SDL_keyboard.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <unordered_set>

#include "engine/Engine.h"
#include "engine/base/Log.h"

namespace app {
namespace {
// Depth first, in child order, so the first match wins. An inactive or dying node hides its whole
// subtree, and the root, having no parent, never matches itself.
eng::Node* FindByPath(eng::Node* n, const std::string& path) {
  if (!n->activeSelf() || n->IsDestroying()) return nullptr;
  if (n->parent() && n->PathEndsWith(path)) return n;
  for (auto& c : n->children())
    if (eng::Node* hit = FindByPath(c.get(), path)) return hit;
  return nullptr;
}

std::string Lower(std::string s) {
  // tolower is undefined for negative values, which a plain char of a UTF-8 name can have.
  for (auto& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

/// The key names the window reports, lower case: SDL's names of the keys, as the window's
/// event pump passes them on.
const std::unordered_set<std::string>& KnownKeys() {
  // Built on the first call and kept, since each key in a script is looked up here. Scan codes
  // with an empty name are left out, so "" is never a known key.
  static const std::unordered_set<std::string> keys = [] {
    std::unordered_set<std::string> out;
    for (int sc = 0; sc < SDL_NUM_SCANCODES; ++sc)
      if (const char* name = SDL_GetScancodeName(SDL_Scancode(sc)); name && *name) out.insert(Lower(name));
    return out;
  }();
  return keys;
}

/// A finite number written in full ("nan", "inf" and "12abc" are not).
bool ToNumber(const std::string& s, double& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  errno = 0;
  out = std::strtod(s.c_str(), &end);
  return *end == '\0' && errno != ERANGE && std::isfinite(out);
}

bool ToFingerId(const std::string& s, int& out) {
  // Ten digits hold INT_MAX (2147483647) and cannot overflow strtoll; larger ten-digit numbers
  // such as 9999999999 fall to the test below.
  if (s.empty() || s.size() > 10 || s.find_first_not_of("0123456789") != std::string::npos) return false;
  const long long v = std::strtoll(s.c_str(), nullptr, 10);
  if (v > INT_MAX) return false;
  out = int(v);
  return true;
}

bool ToPoint(const std::string& x, const std::string& y, eng::Vec2& out) {
  double px = 0, py = 0;
  // Far beyond any screen, but still a float: anything bigger would not be a place.
  constexpr double kFar = 1e7;
  if (!ToNumber(x, px) || !ToNumber(y, py) || std::abs(px) > kFar || std::abs(py) > kFar) return false;
  out = {float(px), float(py)};
  return true;
}

/// Far longer than any frame a window takes; the engine clamps a frame's time anyway.
constexpr double kLongestStep = 3600;

/// A frame stamp `fN`, N from 1.
bool ToFrame(const std::string& s, long& out) {
  if (s.size() < 2 || s.size() > 12 || s[0] != 'f' || s.find_first_not_of("0123456789", 1) != std::string::npos)
    return false;
  out = std::strtol(s.c_str() + 1, nullptr, 10);
  // The digit test lets "f0" through, but frames count from 1.
  return out >= 1;
}

// How many arguments an action takes. CheckArgs tests this before it indexes into args, so a
// minimum here must cover each argument that is read without a further size check.
struct Arity {
  const char* action;
  size_t min, max;
};
// An action without a row is refused as unknown, so a new one needs a row here as well as a branch
// in Run. A range allows a short form: tap takes @PATH or X Y, and wheel may leave out its
// sideways notches.
constexpr Arity kArity[] = {{"down", 3, 3},  {"move", 3, 3},   {"up", 3, 3},      {"tap", 1, 2},
                            {"mouse", 3, 3}, {"key", 1, 1},    {"keydown", 1, 1}, {"keyup", 1, 1},
                            {"pause", 0, 0}, {"resume", 0, 0}, {"wait", 1, 1},    {"wheel", 3, 4},
                            {"frame", 1, 1}, {"quit", 0, 0},   {"pad", 2, 4}};

/// pad N connect | disconnect | button NAME down|up | axis NAME VALUE
std::string CheckPad(InputScript::Line& l) {
  // The arity table guarantees two arguments, so a[0] and a[1] exist; each branch then checks the
  // exact count before it reads further.
  const auto& a = l.args;
  int number = 0;
  if (!ToFingerId(a[0], number) || number == INT_MAX) return "bad pad number '" + a[0] + "'";
  // Pad 0 becomes device -1, pad 1 device -2.
  l.pad.device = InputScript::PadDevice(number);
  const std::string& what = a[1];
  if (what == "connect" || what == "disconnect") {
    if (a.size() != 2) return "wrong arguments for pad " + what;
    l.pad.kind = what == "connect" ? eng::PadEvent::Connect : eng::PadEvent::Disconnect;
  } else if (what == "button") {
    if (a.size() != 4) return "pad button takes NAME down|up";
    if (!eng::PadButtonFromName(a[2], l.pad.button)) return "unknown pad button '" + a[2] + "'";
    if (a[3] != "down" && a[3] != "up") return "pad button takes down or up, not '" + a[3] + "'";
    l.pad.kind = eng::PadEvent::Button;
    l.pad.down = a[3] == "down";
  } else if (what == "axis") {
    if (a.size() != 4) return "pad axis takes NAME VALUE";
    if (!eng::PadAxisFromName(a[2], l.pad.axis)) return "unknown pad axis '" + a[2] + "'";
    double v = 0;
    if (!ToNumber(a[3], v) || v < -1 || v > 1) return "pad axis value must be -1 to 1, not '" + a[3] + "'";
    l.pad.kind = eng::PadEvent::Axis;
    l.pad.value = float(v);
  } else {
    return "pad takes connect, disconnect, button or axis, not '" + what + "'";
  }
  return "";
}

/// Checks the line's arguments and reads its numbers into it; "" when it is sound, else the
/// problem.
std::string CheckArgs(InputScript::Line& l) {
  const Arity* arity = nullptr;
  for (const Arity& a : kArity)
    if (l.action == a.action) arity = &a;
  if (!arity) return "unknown action '" + l.action + "'";
  if (l.args.size() < arity->min || l.args.size() > arity->max) return "wrong arguments for " + l.action;
  const auto& a = l.args;
  if (l.action == "down" || l.action == "move" || l.action == "up") {
    if (!ToFingerId(a[0], l.id)) return "bad finger id '" + a[0] + "'";
    if (!ToPoint(a[1], a[2], l.point)) return "bad point " + a[1] + " " + a[2];
  } else if (l.action == "tap") {
    if (a.size() == 1) {
      // A bare "@" is refused because an empty target means "use the point" to Target.
      if (a[0].size() < 2 || a[0][0] != '@') return "tap needs X Y or @PATH";
      l.target = a[0].substr(1);
    } else if (!ToPoint(a[0], a[1], l.point)) {
      return "bad point " + a[0] + " " + a[1];
    }
  } else if (l.action == "mouse") {
    if (a[0] != "down" && a[0] != "up" && a[0] != "move") return "mouse takes down, up or move, not '" + a[0] + "'";
    if (!ToPoint(a[1], a[2], l.point)) return "bad point " + a[1] + " " + a[2];
  } else if (l.action == "wheel") {
    if (!ToPoint(a[0], a[1], l.point)) return "bad point " + a[0] + " " + a[1];
    // The script puts vertical notches first and sideways ones last, while scroll is x then y:
    // "wheel 100 200 -1 2" scrolls x 2, y -1.
    const std::string across = a.size() > 3 ? a[3] : "0";
    if (!ToPoint(across, a[2], l.scroll)) return "bad notches " + a[2] + (a.size() > 3 ? " " + a[3] : "");
  } else if (l.action == "frame") {
    double step = 0;
    if (!ToNumber(a[0], step) || step < 0 || step > kLongestStep) return "bad frame step '" + a[0] + "'";
    l.step = float(step);
  } else if (l.action == "key" || l.action == "keydown" || l.action == "keyup") {
    const std::string name = InputScript::KeyName(a[0]);
    if (name.empty()) return "unknown key '" + a[0] + "'";
    // The engine's spelling replaces the written one, so Run can queue it as it is: "Left_Shift"
    // becomes "left shift".
    l.args[0] = name;
  } else if (l.action == "pad") {
    return CheckPad(l);
  }
  return "";
}

std::string Trimmed(const std::string& s) {
  // The \r goes too, so files with Windows line ends read the same.
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}
}  // namespace

// Tries the name as written before the form with spaces, so a key whose own name holds an
// underscore is still found.
std::string InputScript::KeyName(const std::string& written) {
  std::string name = Lower(written);
  if (KnownKeys().count(name)) return name;
  // A script cannot hold a space inside a word: "left_shift" is the key "left shift".
  std::string spaced = name;
  std::replace(spaced.begin(), spaced.end(), '_', ' ');
  if (KnownKeys().count(spaced)) return spaced;
  // The window names a key by what the layout prints on it ("ä"), which no scan code is named.
  if (name.size() > 1 && static_cast<unsigned char>(name[0]) >= 0x80 && SDL_GetKeyFromName(name.c_str()) != SDLK_UNKNOWN)
    return name;
  return "";
}

// The inverse of KeyName's underscore step, needed because Parse splits a line at blanks.
std::string InputScript::WrittenKey(const std::string& name) {
  std::string out = name;
  std::replace(out.begin(), out.end(), ' ', '_');
  return out;
}

std::string InputScript::PadLine(int number, const eng::PadEvent& e) {
  std::string line = "pad " + std::to_string(number) + " ";
  switch (e.kind) {
    case eng::PadEvent::Connect: return line + "connect";
    case eng::PadEvent::Disconnect: return line + "disconnect";
    case eng::PadEvent::Button: return line + "button " + eng::PadButtonName(e.button) + (e.down ? " down" : " up");
    case eng::PadEvent::Axis: {
      char value[32];
      // Nine significant digits are enough to bring any float back exactly. The clamp keeps the
      // value within the range CheckPad accepts.
      std::snprintf(value, sizeof value, "%.9g", double(std::clamp(e.value, -1.f, 1.f)));
      return line + "axis " + eng::PadAxisName(e.axis) + " " + value;
    }
  }
  return line;
}

// Appends to lines_ and header_ as it reads, so after a failure the lines before the bad one are
// still there.
bool InputScript::Parse(const std::string& text, std::string& error) {
  std::istringstream in(text);
  std::string raw;
  int no = 0;
  while (std::getline(in, raw)) {
    ++no;
    auto fail = [&](const std::string& problem) {
      error = std::to_string(no) + ": " + problem + ": " + Trimmed(raw);
      return false;
    };
    // Must come before the comment is cut, since a header also starts with # and its value may
    // hold one. Only "#!" in the first column counts; after a blank it is an ordinary comment.
    if (raw.rfind("#!", 0) == 0) {
      if (!lines_.empty()) return fail("header line after the first event");
      std::istringstream hs(raw.substr(2));
      HeaderLine h{no, "", "", Trimmed(raw)};
      if (!(hs >> h.key)) return fail("empty header line");
      std::getline(hs, h.value);
      h.value = Trimmed(h.value);
      header_.push_back(std::move(h));
      continue;
    }
    // Cuts at the first # anywhere, so no argument, not even a tap's path, can contain one.
    if (auto hash = raw.find('#'); hash != std::string::npos) raw.resize(hash);
    std::istringstream ls(raw);
    std::string timeTok;
    // Blank lines and lines that held only a comment end here, but they still count in the line
    // number.
    if (!(ls >> timeTok)) continue;
    Line l;
    l.lineNo = no;
    l.relative = timeTok[0] == '+';
    if (timeTok[0] == 'f') {
      if (!ToFrame(timeTok, l.frame)) return fail("bad frame '" + timeTok + "'");
    } else if (!ToNumber(l.relative ? timeTok.substr(1) : timeTok, l.time) || l.time < 0) {
      // The sign is taken off before parsing, so "+1.5" is 1.5 seconds after the base; "+" alone
      // and "+-1" are refused.
      return fail("bad time '" + timeTok + "'");
    }
    if (!(ls >> l.action)) return fail("no action");
    for (std::string a; ls >> a;) l.args.push_back(a);
    if (std::string problem = CheckArgs(l); !problem.empty()) return fail(problem);
    lines_.push_back(std::move(l));
  }
  return true;
}

bool InputScript::Target(eng::Engine& engine, const Line& l, eng::Vec2& out) const {
  if (l.target.empty()) {
    out = l.point;
    return true;
  }
  // Looked up when the tap runs, not when the file is read, because the node may not exist until
  // then.
  eng::Node* n = FindByPath(engine.scene().root(), l.target);
  if (!n) return false;
  // The middle of the node's rectangle, taken in its own space and then transformed, so it holds
  // wherever the pivot lies: rectMin (0, 0) with size (100, 40) gives (50, 20).
  out = n->TransformPoint(n->rectMin() + n->size() * 0.5f);
  return true;
}

void InputScript::Feed(eng::Engine& engine) {
  auto& input = engine.input();
  const long frame = engine.time().frameCount();
  // Releases come before new lines. Each is queued for the frame after its press, so the deque is
  // in order and looking at the front is enough.
  while (!pendingUps_.empty() && pendingUps_.front().frame <= frame) {
    const PendingUp& up = pendingUps_.front();
    if (!up.key.empty()) input.QueueKey(up.key, false);
    else input.QueueTouch(up.id, eng::TouchPhase::Ended, up.pos);
    pendingUps_.pop_front();
  }
  const double now = engine.time().time();
  while (!waiting_ && next_ < lines_.size()) {
    const Line& l = lines_[next_];
    if (l.frame >= 0) {
      // The coming frame is frame + 1, so f5 runs once frameCount reads 4. A stamp already passed
      // runs at once.
      if (frame + 1 < l.frame) break;
      // A following "+S" counts from the game time at which this line ran.
      base_ = now;
    } else {
      double due = l.relative ? base_ + l.time : l.time;
      // Game time is a sum of frame steps and can fall a hair short of the due time; the margin
      // keeps such a line from slipping a frame.
      if (now + 1e-9 < due) break;
      // The due time, not now, so lateness does not add up: "1.0" then "+0.5" is due at 1.5 even
      // if the first ran at 1.01.
      base_ = due;
    }
    ++next_;
    Run(engine, l);
  }
}

void InputScript::Run(eng::Engine& engine, const Line& l) {
  auto& input = engine.input();
  const long frame = engine.time().frameCount();
  if (l.action == "down" || l.action == "move" || l.action == "up") {
    auto phase = l.action == "down" ? eng::TouchPhase::Began : l.action == "move" ? eng::TouchPhase::Moved : eng::TouchPhase::Ended;
    input.QueueTouch(l.id, phase, l.point);
  } else if (l.action == "tap") {
    eng::Vec2 p;
    if (!Target(engine, l, p)) return eng::Log::Warning("input line " + std::to_string(l.lineNo) + ": nothing to tap at @" + l.target);
    // Each tap gets a new id, so taps started in the same frame remain separate fingers.
    int id = tapId_++;
    input.QueueTouch(id, eng::TouchPhase::Began, p);
    // The empty key marks this as a touch release. It ends where it began, even if the target node
    // has moved since.
    pendingUps_.push_back({frame + 1, id, p, ""});
  } else if (l.action == "mouse") {
    // The pointer is moved first, so the button event finds it already at the point.
    input.QueueMouseMove(l.point);
    if (l.args[0] != "move") input.QueueMouseButton(l.args[0] == "down", l.point);
  } else if (l.action == "wheel") {
    input.QueueMouseMove(l.point);
    input.QueueScroll(l.scroll);
  } else if (l.action == "frame") {
    // Stays in force until the next frame line. The run reads it through FrameStep after Feed, so
    // it already applies to the coming frame.
    step_ = l.step;
  } else if (l.action == "quit") {
    engine.Quit();
  } else if (l.action == "key") {
    input.QueueKey(l.args[0], true);
    // Released a frame later like a tap, so the key is down for one whole frame.
    pendingUps_.push_back({frame + 1, 0, {}, l.args[0]});
  } else if (l.action == "keydown" || l.action == "keyup") {
    input.QueueKey(l.args[0], l.action == "keydown");
  } else if (l.action == "pad") {
    input.QueuePad(l.pad);
  } else if (l.action == "pause" || l.action == "resume") {
    engine.SetApplicationPaused(l.action == "pause");
  } else if (l.action == "wait") {
    auto colon = l.args[0].find(':');
    // Splits at the first colon, as --exit-on does. Setting waiting_ ends the loop in Feed, so
    // later lines stay put even when their time has come.
    waitEv_ = l.args[0].substr(0, colon);
    waitArg_ = colon == std::string::npos ? "" : l.args[0].substr(colon + 1);
    waiting_ = true;
  }
}

void InputScript::OnTrace(const std::string& ev, const std::string& arg, double t) {
  // Only events that arrive while waiting count; one that came before the wait line ran does not
  // release it. An empty argument matches any.
  if (!waiting_ || ev != waitEv_ || (!waitArg_.empty() && arg != waitArg_)) return;
  waiting_ = false;
  base_ = t;
}

}  // namespace app
