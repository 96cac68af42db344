#pragma once
#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

namespace app {

/// What one frame cost, in milliseconds of wall time, and what it sent to the renderer.
struct FrameCost {
  double updateMs = 0, drawListMs = 0, renderMs = 0, presentMs = 0;
  size_t vertices = 0, drawCalls = 0;
  double TotalMs() const { return updateMs + drawListMs + renderMs + presentMs; }
};

/// `--frame-stats`: a trace line per frame, and at the end the median and 95th percentile of
/// the frame time with the frames per second the run reached, so a slow screen shows which
/// stage is slow and how much it draws.
class FrameStats {
 public:
  FrameStats();
  void Add(const FrameCost& frame);
  /// One line: "frame-stats frames=N median_ms=M p95_ms=P fps=F vertices=V draw_calls=C",
  /// vertices and draw calls as medians. Also traced as `frame_stats_summary`.
  std::string Summary() const;
  size_t frames() const { return frames_.size(); }

 private:
  std::vector<FrameCost> frames_;
  std::chrono::steady_clock::time_point start_;
};

/// Milliseconds since `since`, for timing a stage of the frame.
double MillisecondsSince(std::chrono::steady_clock::time_point since);

}  // namespace app
