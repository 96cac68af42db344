#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/base/Object.h"

namespace eng {
class Node;
}

namespace dp {

/// A dialog's button subscriptions (each with the tap sound), dropped together when the
/// dialog is switched off so no press reaches a closed dialog.
class ButtonSubscriptions {
 public:
  void Add(eng::Node* button, std::function<void()> fn);
  void Clear();

 private:
  std::vector<std::pair<eng::Ref<eng::Node>, uint64_t>> items_;
};

}  // namespace dp
