#pragma once
#include "engine/scene/Component.h"

namespace PingPongGame {

/// Marks the table. The table only lies there: rackets and ball keep its space but it has no
/// behaviour of its own.
class DesktopMg : public eng::Component {};

}  // namespace PingPongGame
