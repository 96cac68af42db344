#pragma once
#include <nlohmann/json.hpp>
#include <string_view>

namespace dp {

/// Reports a rule's outcome that shows nowhere else (a bout won, a knife stuck, the computer's
/// choice) as a `game_event` trace line {game, name, value}, so replays and tests can follow
/// it. A null value leaves "value" out (or to `extra`, which adds fields of its own); nothing
/// is built when no trace is written.
void GameEvent(std::string_view game, std::string_view name, nlohmann::json value = nullptr,
               nlohmann::json extra = nlohmann::json::object());

}  // namespace dp
