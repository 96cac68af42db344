/*
 * Remembers each button with its click id so that Clear can undo them all.
 */
#include "shell/ButtonSubscriptions.h"

#include "engine/scene/Node.h"
#include "shell/DialogFrame.h"

namespace dp {

void ButtonSubscriptions::Add(eng::Node* button, std::function<void()> fn) {
  // Id 0 means the node has no Button, so there is nothing to remember.
  if (uint64_t id = DialogFrame::OnClick(button, std::move(fn))) items_.push_back({button, id});
}

void ButtonSubscriptions::Clear() {
  for (auto& [n, id] : items_) DialogFrame::Unsubscribe(n.get(), id);
  items_.clear();
}

}  // namespace dp
