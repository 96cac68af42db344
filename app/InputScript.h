#pragma once
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Vec2.h"
#include "engine/input/Gamepad.h"

namespace eng { class Engine; }

namespace app {

/// Plays an input file: one event per line, `TIME ACTION ARGS`, `#` starts a comment.
/// TIME is game seconds since start-up, `+S` after the previous line (or after a wait), or
/// `fN`: just before frame N, so the event is applied in frame N (recordings stamp every
/// event so, which game time alone cannot do while the time scale is 0). Lines `#! KEY VALUE`
/// before the first event are the header of a recording: the options that shaped it.
/// Every line is checked when the file is read, so a typing error stops the run at once
/// instead of leaving a replay that silently does less than it says.
class InputScript {
 public:
  struct Line {
    bool relative = false;
    double time = 0;
    long frame = -1;     ///< fN: due before frame N; -1 when the time is in seconds
    std::string action;  ///< down move up tap mouse wheel key keydown keyup pad pause resume wait quit frame
    std::vector<std::string> args;
    int lineNo = 0;
    int id = 0;          ///< the finger of down, move and up
    eng::Vec2 point;     ///< where a touch, tap or mouse event lands, unless target is set
    std::string target;  ///< tap @PATH: the name path of the node to tap
    eng::Vec2 scroll;    ///< wheel: notches, y positive towards the top
    float step = 0;      ///< frame: the time step of the frames from here on
    eng::PadEvent pad;   ///< pad: what the pad does, its device already the script's own
  };
  /// A header line `#! KEY VALUE`; value is the rest of the line, trimmed.
  struct HeaderLine {
    int lineNo = 0;
    std::string key, value, text;
  };

  /// Parses the file's text; false with error ("LINE: problem: text") on a bad line.
  bool Parse(const std::string& text, std::string& error);
  /// Feeds every line that is due into the engine's input; call before each frame.
  void Feed(eng::Engine& engine);
  /// Tells a waiting script that a trace event happened.
  void OnTrace(const std::string& ev, const std::string& arg, double t);
  bool Finished() const { return next_ >= lines_.size() && pendingUps_.empty(); }
  const std::vector<HeaderLine>& header() const { return header_; }
  /// The time step a recording gave the coming frames (its `frame` lines), if any.
  std::optional<float> FrameStep() const { return step_; }

  /// The engine's name for a key written in a script in any case ("Escape" is "escape"), or
  /// "" when there is no such key.
  static std::string KeyName(const std::string& written);
  /// How a key's name is written in a script: its spaces as underscores.
  static std::string WrittenKey(const std::string& name);

  /// The line's action and arguments for a pad event, without its time: "pad 1 connect",
  /// "pad 2 button south down", "pad 1 axis leftx -0.5" (the value written so that it reads
  /// back as the same float). number is the pad's number in the script (0 and up).
  static std::string PadLine(int number, const eng::PadEvent& e);
  /// The input's device for the script's pad number: negative, so a script's pads never meet
  /// the window's.
  static int PadDevice(int number) { return -1 - number; }

 private:
  void Run(eng::Engine& engine, const Line& l);
  bool Target(eng::Engine& engine, const Line& l, eng::Vec2& out) const;
  struct PendingUp { long frame; int id; eng::Vec2 pos; std::string key; };  ///< a key when key is set
  std::vector<Line> lines_;
  std::vector<HeaderLine> header_;
  std::optional<float> step_;
  size_t next_ = 0;
  double base_ = 0;  ///< where the next relative time counts from
  bool waiting_ = false;
  std::string waitEv_, waitArg_;
  std::deque<PendingUp> pendingUps_;  ///< in the order they are due
  int tapId_ = 1000;
};

}  // namespace app
