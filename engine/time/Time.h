#pragma once

namespace eng {

/// Frame time of the running engine. Game time is scaled by timeScale; unscaled time is not.
class Time {
 public:
  static constexpr float kFixedDelta = 0.02f;
  static constexpr float kMaxFrameDelta = 1.f / 3.f;

  float deltaTime() const { return deltaTime_; }
  float unscaledDeltaTime() const { return unscaledDelta_; }
  double time() const { return time_; }
  double unscaledTime() const { return unscaledTime_; }
  float fixedDeltaTime() const { return kFixedDelta; }
  float timeScale() const { return timeScale_; }
  void SetTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
  long frameCount() const { return frame_; }
  int targetFrameRate() const { return targetFps_; }
  void SetTargetFrameRate(int fps) { targetFps_ = fps; }
  /// True while the engine runs its fixed steps (deltaTime is then the fixed step).
  bool inFixedStep() const { return inFixed_; }

  /// Starts a frame that lasted realDelta seconds; returns the number of fixed steps due.
  int BeginFrame(float realDelta);
  void EnterFixedStep(bool on);

 private:
  float deltaTime_ = 0, unscaledDelta_ = 0, frameDelta_ = 0;
  double time_ = 0, unscaledTime_ = 0, fixedTime_ = 0;
  float timeScale_ = 1;
  long frame_ = 0;
  int targetFps_ = 60;
  bool inFixed_ = false;
};

}  // namespace eng
