#include "engine/base/Trace.h"

namespace eng {
namespace {
Trace::Sink& CurrentSink() {
  static Trace::Sink sink;
  return sink;
}
}  // namespace

void Trace::Emit(const std::string& ev, nlohmann::json fields) {
  auto& sink = CurrentSink();
  if (!sink) return;
  fields["ev"] = ev;
  sink(std::move(fields));
}

void Trace::SetSink(Sink sink) { CurrentSink() = std::move(sink); }
bool Trace::Enabled() { return static_cast<bool>(CurrentSink()); }

}  // namespace eng
