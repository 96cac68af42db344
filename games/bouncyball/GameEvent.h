#pragma once
#include <nlohmann/json.hpp>
#include <string>

#include "engine/base/Trace.h"

namespace BouncyBallGame {

/// Reports an outcome that shows nowhere else (a serve, a reversal, the computer's choice) to
/// the trace, so replays and tests can follow a rally.
inline void ReportEvent(const std::string& name, nlohmann::json value, nlohmann::json extra = nlohmann::json::object()) {
  if (!eng::Trace::Enabled()) return;
  extra["game"] = "BouncyBallGame";
  extra["name"] = name;
  extra["value"] = std::move(value);
  eng::Trace::Emit("game_event", std::move(extra));
}

}  // namespace BouncyBallGame
