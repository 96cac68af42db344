#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/input/Input.h"

namespace eng { class Engine; }

namespace app {

/// Writes a run's input as an input script that replays it exactly: every event the engine
/// applied (fingers, mouse, wheel, keys, pads), stamped `fN` with the frame it was applied in, the application's pauses, a closed
/// window (`quit`), and each frame's time step whenever it differs from the last (`frame DT`).
/// The file is written a frame at a time, whole lines only, so a run that crashes or is
/// killed leaves a prefix that replays.
class SessionRecorder {
 public:
  ~SessionRecorder();
  /// Creates (or empties) the file; false with the reason when it cannot be written.
  bool Open(const std::string& path, std::string& error);
  /// Writes the header, and listens to the engine's input and pauses from now on. step is the
  /// time step a replay takes when no `frame` line says otherwise.
  void Start(eng::Engine& engine, const std::vector<std::string>& header, float step);
  /// Stops listening and writes what is left.
  void Stop(eng::Engine& engine);

  /// Before each frame: the time step it is about to run with.
  void BeforeFrame(eng::Engine& engine, float dt);
  /// After each frame: its lines go to the file.
  void AfterFrame();
  /// The window was closed before the coming frame.
  void Quit(eng::Engine& engine);

 private:
  void Event(long frame, const eng::Input::Event& e, const eng::Input& input);
  void Line(long frame, const std::string& text);
  /// The script's number for a pad: the order the run first saw it in, so the window's pads
  /// and a script's never share a number.
  int PadNumber(int device);
  void Write();
  int fd_ = -1;
  std::string pending_;
  std::map<int, int> padNumbers_;  ///< device -> number in the file
  float step_ = 0;
  bool failed_ = false;
};

}  // namespace app
