#pragma once
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace eng {

/// The event trace: one JSON object per event. The engine and the game report into it; the
/// harness decides where it goes (a file, stdout) and stamps time and frame.
class Trace {
 public:
  using Sink = std::function<void(nlohmann::json&&)>;
  static void Emit(const std::string& ev, nlohmann::json fields = nlohmann::json::object());
  static void SetSink(Sink sink);
  static bool Enabled();
};

}  // namespace eng
