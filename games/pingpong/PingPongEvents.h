#pragma once
#include <nlohmann/json.hpp>

#include "util/GameEvent.h"

namespace PingPongGame {

/// Reports an outcome a player sees on the table (a serve, a stroke, a bounce, a point, the
/// computer's choice) to the trace, where tests and bug reports read it.
inline void ReportEvent(const char* name, nlohmann::json fields = nlohmann::json::object()) {
  dp::GameEvent("PingPongGame", name, nullptr, std::move(fields));
}

}  // namespace PingPongGame
