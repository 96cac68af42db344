#pragma once
#include <string>

#include "core/GameMg.h"
#include "engine/scene/Component.h"

namespace dp {

/// Starts one game straight away once the catalog is read, as the game information dialog
/// would, for runs that name a game on the command line.
class DirectStart : public eng::Component {
 public:
  std::string game;
  EPKType kind = EPKType::AI;
  EGameMode mode = EGameMode::normal;

  void Update() override;
};

}  // namespace dp
