/*
 * Hooks a callback to a node's pointer events and returns the id its signal gave the listener; a
 * null node or empty function adds nothing and returns 0.
 */
#include "util/EventMg.h"

#include "engine/scene/Node.h"

namespace dp {

eng::Signal<eng::PointerEventData&>::Id EventMg::AddEventListener(eng::Node* node, eng::PointerEventType type,
                                                                   std::function<void(eng::PointerEventData&)> fn) {
  if (!node || !fn) return 0;
  auto* trigger = node->GetComponent<eng::EventTrigger>();
  if (!trigger) trigger = node->AddComponent<eng::EventTrigger>();
  return trigger->On(type).Add(std::move(fn));
}

}  // namespace dp
