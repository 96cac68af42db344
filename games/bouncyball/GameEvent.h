#pragma once
#include <nlohmann/json.hpp>
#include <string>

#include "util/GameEvent.h"

namespace BouncyBallGame {

/// Reports an outcome that shows nowhere else (a serve, a reversal, the computer's choice) to
/// the trace, so replays and tests can follow a rally.
inline void ReportEvent(const std::string& name, nlohmann::json value, nlohmann::json extra = nlohmann::json::object()) {
  dp::GameEvent("BouncyBallGame", name, std::move(value), std::move(extra));
}

}  // namespace BouncyBallGame
