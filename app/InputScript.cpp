#include "app/InputScript.h"

#include <sstream>

#include "engine/Engine.h"
#include "engine/base/Log.h"

namespace app {
namespace {
eng::Node* FindByPath(eng::Node* n, const std::string& path) {
  if (!n->activeSelf() || n->IsDestroying()) return nullptr;
  if (n->parent() && n->PathEndsWith(path)) return n;
  for (auto& c : n->children())
    if (eng::Node* hit = FindByPath(c.get(), path)) return hit;
  return nullptr;
}
}  // namespace

bool InputScript::Parse(const std::string& text, std::string& error) {
  std::istringstream in(text);
  std::string raw;
  int no = 0;
  while (std::getline(in, raw)) {
    ++no;
    if (auto hash = raw.find('#'); hash != std::string::npos) raw.resize(hash);
    std::istringstream ls(raw);
    std::string timeTok;
    if (!(ls >> timeTok)) continue;
    Line l;
    l.lineNo = no;
    l.relative = timeTok[0] == '+';
    try {
      size_t used = 0;
      l.time = std::stod(l.relative ? timeTok.substr(1) : timeTok, &used);
      if (used != timeTok.size() - (l.relative ? 1 : 0) || l.time < 0) throw std::invalid_argument("time");
    } catch (...) {
      error = "line " + std::to_string(no) + ": bad time '" + timeTok + "'";
      return false;
    }
    if (!(ls >> l.action)) {
      error = "line " + std::to_string(no) + ": no action";
      return false;
    }
    for (std::string a; ls >> a;) l.args.push_back(a);
    static const std::vector<std::pair<std::string, size_t>> kArity = {
        {"down", 3}, {"move", 3}, {"up", 3}, {"tap", 1}, {"mouse", 3}, {"key", 1}, {"keydown", 1},
        {"keyup", 1}, {"pause", 0}, {"resume", 0}, {"wait", 1}};
    bool known = false;
    for (auto& [name, n] : kArity)
      if (name == l.action) {
        known = true;
        bool ok = l.action == "tap" ? (l.args.size() == 1 || l.args.size() == 2) : l.args.size() == n;
        if (!ok) {
          error = "line " + std::to_string(no) + ": wrong arguments for " + l.action;
          return false;
        }
      }
    if (!known) {
      error = "line " + std::to_string(no) + ": unknown action " + l.action;
      return false;
    }
    lines_.push_back(std::move(l));
  }
  return true;
}

bool InputScript::Point(eng::Engine& engine, const std::vector<std::string>& args, size_t at, eng::Vec2& out) const {
  if (args.size() > at && !args[at].empty() && args[at][0] == '@') {
    eng::Node* n = FindByPath(engine.scene().root(), args[at].substr(1));
    if (!n) return false;
    eng::Vec2 mn = n->rectMin(), s = n->size();
    out = n->TransformPoint(mn + s * 0.5f);
    return true;
  }
  try {
    out = {std::stof(args.at(at)), std::stof(args.at(at + 1))};
    return true;
  } catch (...) {
    return false;
  }
}

void InputScript::Feed(eng::Engine& engine) {
  auto& input = engine.input();
  long frame = engine.time().frameCount();
  for (auto it = pendingUps_.begin(); it != pendingUps_.end();) {
    if (it->frame > frame) { ++it; continue; }
    if (!it->key.empty()) input.QueueKey(it->key, false);
    else if (it->mouse) input.QueueMouseButton(false, it->pos);
    else input.QueueTouch(it->id, eng::TouchPhase::Ended, it->pos);
    it = pendingUps_.erase(it);
  }
  double now = engine.time().time();
  while (!waiting_ && next_ < lines_.size()) {
    const Line& l = lines_[next_];
    double due = l.relative ? base_ + l.time : l.time;
    if (now + 1e-9 < due) break;
    base_ = due;
    ++next_;
    Run(engine, l);
  }
}

void InputScript::Run(eng::Engine& engine, const Line& l) {
  auto& input = engine.input();
  long frame = engine.time().frameCount();
  eng::Vec2 p;
  if (l.action == "down" || l.action == "move" || l.action == "up") {
    int id = std::stoi(l.args[0]);
    if (!Point(engine, l.args, 1, p)) return eng::Log::Warning("input line " + std::to_string(l.lineNo) + ": bad point");
    auto phase = l.action == "down" ? eng::TouchPhase::Began : l.action == "move" ? eng::TouchPhase::Moved : eng::TouchPhase::Ended;
    input.QueueTouch(id, phase, p);
  } else if (l.action == "tap") {
    if (!Point(engine, l.args, 0, p)) return eng::Log::Warning("input line " + std::to_string(l.lineNo) + ": nothing to tap at " + l.args[0]);
    int id = tapId_++;
    input.QueueTouch(id, eng::TouchPhase::Began, p);
    pendingUps_.push_back({int(frame + 1), false, id, p, ""});
  } else if (l.action == "mouse") {
    if (!Point(engine, l.args, 1, p)) return eng::Log::Warning("input line " + std::to_string(l.lineNo) + ": bad point");
    input.QueueMouseMove(p);
    input.QueueMouseButton(l.args[0] == "down", p);
  } else if (l.action == "key") {
    input.QueueKey(l.args[0], true);
    pendingUps_.push_back({int(frame + 1), false, 0, {}, l.args[0]});
  } else if (l.action == "keydown" || l.action == "keyup") {
    input.QueueKey(l.args[0], l.action == "keydown");
  } else if (l.action == "pause" || l.action == "resume") {
    engine.SetApplicationPaused(l.action == "pause");
  } else if (l.action == "wait") {
    auto colon = l.args[0].find(':');
    waitEv_ = l.args[0].substr(0, colon);
    waitArg_ = colon == std::string::npos ? "" : l.args[0].substr(colon + 1);
    waiting_ = true;
  }
}

void InputScript::OnTrace(const std::string& ev, const std::string& arg, double t) {
  if (!waiting_ || ev != waitEv_ || (!waitArg_.empty() && arg != waitArg_)) return;
  waiting_ = false;
  base_ = t;
}

}  // namespace app
