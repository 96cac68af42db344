#pragma once
#include <unordered_map>

namespace eng {

/// How long voices play, on the frame clock: a clip "is playing" until its length has passed
/// on the clock given to Update, a loop until it is stopped, and time spent paused does not
/// count. Devices answer "is playing" from it, so game rules that wait for a sound to end go
/// the same way with a sound card, without one, and in a replay.
class VoiceClock {
 public:
  void Start(int voice, double length, bool loop);
  void Stop(int voice) { voices_.erase(voice); }
  bool IsPlaying(int voice) const { return voices_.count(voice) > 0; }
  /// Called once per frame with the frame's unscaled time.
  void Update(double now);
  void Pause(bool paused) { paused_ = paused; }

 private:
  struct Voice {
    double length = 0;
    double started = -1;  ///< on the play clock; -1 until the frame it was played in ends
    bool loop = false;
  };
  std::unordered_map<int, Voice> voices_;
  double clock_ = 0;     ///< unscaled time, less the time spent paused
  double lastNow_ = -1;  ///< the time of the previous Update (-1 before the first)
  bool paused_ = false;
};

}  // namespace eng
