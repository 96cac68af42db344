#include "engine/base/Trace.h"

#include "engine/base/Utf8.h"

namespace eng {
namespace {
Trace::Sink& CurrentSink() {
  static Trace::Sink sink;
  return sink;
}

/// Texts reach the trace from file names, stored values and data files; a line with invalid
/// UTF-8 would make every writer's dump throw, so such text is written replaced.
void MakeValidUtf8(nlohmann::json& j) {
  if (j.is_string()) {
    auto& s = j.get_ref<std::string&>();
    if (!IsValidUtf8(s)) s = ToValidUtf8(s);
  } else if (j.is_array()) {
    for (auto& item : j) MakeValidUtf8(item);
  } else if (j.is_object()) {
    bool keysValid = true;
    for (auto& [key, value] : j.items()) {
      keysValid = keysValid && IsValidUtf8(key);
      MakeValidUtf8(value);
    }
    if (keysValid) return;
    nlohmann::json fixed = nlohmann::json::object();
    for (auto& [key, value] : j.items()) fixed[ToValidUtf8(key)] = std::move(value);
    j = std::move(fixed);
  }
}
}  // namespace

void Trace::Emit(const std::string& ev, nlohmann::json fields) {
  auto& sink = CurrentSink();
  if (!sink) return;
  MakeValidUtf8(fields);
  fields["ev"] = ToValidUtf8(ev);
  sink(std::move(fields));
}

void Trace::SetSink(Sink sink) { CurrentSink() = std::move(sink); }
bool Trace::Enabled() { return static_cast<bool>(CurrentSink()); }

}  // namespace eng
