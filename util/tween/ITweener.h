#pragma once

namespace FrameWork {

/// An effect driven by a TweenAni's progress: front runs from the start state (0) to the end
/// state (1), back from the end state (0) to the start state (1).
class ITweener {
 public:
  virtual ~ITweener() = default;
  virtual void FrontSet(float frontProcess, bool enterActiveOnRun) = 0;
  virtual void BackSet(float frontProcess, bool enterActiveOnRun) = 0;
};

}  // namespace FrameWork
