#pragma once
#include <string>
#include <vector>

#include "engine/base/Vec2.h"

namespace eng { class Engine; }

namespace app {

/// Plays an input file: one event per line, `TIME ACTION ARGS`, `#` starts a comment.
/// TIME is game seconds since start-up or `+S` after the previous line (or after a wait).
class InputScript {
 public:
  struct Line {
    bool relative = false;
    double time = 0;
    std::string action;  ///< down move up tap mouse key keydown keyup pause resume wait
    std::vector<std::string> args;
    int lineNo = 0;
  };

  /// Parses the file's text; false with error on a malformed line.
  bool Parse(const std::string& text, std::string& error);
  /// Feeds every line that is due into the engine's input; call before each frame.
  void Feed(eng::Engine& engine);
  /// Tells a waiting script that a trace event happened.
  void OnTrace(const std::string& ev, const std::string& arg, double t);
  bool Finished() const { return next_ >= lines_.size() && pendingUps_.empty(); }

 private:
  void Run(eng::Engine& engine, const Line& l);
  bool Point(eng::Engine& engine, const std::vector<std::string>& args, size_t at, eng::Vec2& out) const;
  struct PendingUp { int frame; bool mouse; int id; eng::Vec2 pos; std::string key; };
  std::vector<Line> lines_;
  size_t next_ = 0;
  double base_ = 0;  ///< where the next relative time counts from
  bool waiting_ = false;
  std::string waitEv_, waitArg_;
  std::vector<PendingUp> pendingUps_;
  int tapId_ = 1000;
};

}  // namespace app
