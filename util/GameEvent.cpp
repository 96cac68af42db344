/*
 * Merges a rule's outcome into the caller's extra fields and emits them as one trace line; game,
 * name and a non-null value replace fields of the same name.
 */
#include "util/GameEvent.h"

#include "engine/base/Trace.h"

namespace dp {

void GameEvent(std::string_view game, std::string_view name, nlohmann::json value, nlohmann::json extra) {
  if (!eng::Trace::Enabled()) return;
  // Writing by key into an array or a number would throw, so such an extra is dropped.
  if (!extra.is_object()) extra = nlohmann::json::object();
  extra["game"] = std::string(game);
  extra["name"] = std::string(name);
  if (!value.is_null()) extra["value"] = std::move(value);
  eng::Trace::Emit("game_event", std::move(extra));
}

}  // namespace dp
