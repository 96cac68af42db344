/*
 * Collects the cost of each frame and boils the collection down to medians, a 95th percentile and
 * a frame rate. Add stores a frame and traces it at once; Summary works on all stored frames and
 * can be called without changing them. The frame rate counts from the construction of the object,
 * so it should be built just before the first frame.
 */
#include "app/FrameStats.h"

#include <algorithm>
#include <cstdio>

#include "engine/base/Trace.h"

namespace app {
namespace {
// The value below which the given share of the values lie (nearest rank).
template <class T>
T Percentile(std::vector<T> values, double share) {
  // Without this, size() - 1 would wrap around on an empty vector; a run without frames reports 0
  // instead.
  if (values.empty()) return T{};
  std::sort(values.begin(), values.end());
  // Adding 0.5 rounds to the nearest index. With 21 values a share of 0.95 gives 19 + 0.5, cut to
  // index 19, the second largest; a share of 0.5 gives index 10, the middle one.
  const size_t rank = size_t(share * double(values.size() - 1) + 0.5);
  return values[std::min(rank, values.size() - 1)];
}
}  // namespace

double MillisecondsSince(std::chrono::steady_clock::time_point since) {
  // The steady clock does not jump when the system time is set, so a span cannot come out
  // negative.
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since).count();
}

FrameStats::FrameStats() : start_(std::chrono::steady_clock::now()) {}

void FrameStats::Add(const FrameCost& f) {
  frames_.push_back(f);
  // The wall clock, so a script that launched the run can tell when a frame was done.
  const double unixMs =
      std::chrono::duration<double, std::milli>(std::chrono::system_clock::now().time_since_epoch()).count();
  eng::Trace::Emit("frame_stats", {{"update_ms", f.updateMs},
                                   {"draw_list_ms", f.drawListMs},
                                   {"render_ms", f.renderMs},
                                   {"present_ms", f.presentMs},
                                   {"vertices", f.vertices},
                                   {"draw_calls", f.drawCalls},
                                   {"unix_ms", unixMs}});
}

std::string FrameStats::Summary() const {
  std::vector<double> totals;
  std::vector<size_t> vertices, calls;
  for (const FrameCost& f : frames_) {
    // Percentiles are taken over whole frames, since the medians of single stages need not add up
    // to the median frame.
    totals.push_back(f.TotalMs());
    vertices.push_back(f.vertices);
    calls.push_back(f.drawCalls);
  }
  const double seconds = MillisecondsSince(start_) / 1000;
  // Measured over wall time, waits between frames included, so it can be far below 1000 /
  // median_ms.
  const double fps = seconds > 0 ? double(frames_.size()) / seconds : 0;
  const double median = Percentile(totals, 0.5), p95 = Percentile(totals, 0.95);
  eng::Trace::Emit("frame_stats_summary", {{"frames", frames_.size()},
                                           {"median_ms", median},
                                           {"p95_ms", p95},
                                           {"fps", fps},
                                           {"vertices", Percentile(vertices, 0.5)},
                                           {"draw_calls", Percentile(calls, 0.5)}});
  char line[200];
  // snprintf cuts the text at the buffer's size and still terminates it.
  std::snprintf(line, sizeof line, "frame-stats frames=%zu median_ms=%.2f p95_ms=%.2f fps=%.1f vertices=%zu draw_calls=%zu",
                frames_.size(), median, p95, fps, Percentile(vertices, 0.5), Percentile(calls, 0.5));
  return line;
}

}  // namespace app
