#pragma once
#include <functional>

#include "engine/base/Signal.h"
#include "engine/ui/EventTrigger.h"

namespace eng {
class Node;
}

namespace dp {

/// Listening to a node's pointer events from outside it.
class EventMg {
 public:
  /// Adds a listener of that event type to the node's trigger (made when it has none).
  static eng::Signal<eng::PointerEventData&>::Id AddEventListener(eng::Node* node, eng::PointerEventType type,
                                                                  std::function<void(eng::PointerEventData&)> fn);
};

}  // namespace dp
