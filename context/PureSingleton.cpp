#include "context/PureSingleton.h"

#include <cassert>

namespace dp {
namespace {
AppContext* g_context = nullptr;
}

AppContext::AppContext() : previous_(g_context) { g_context = this; }

AppContext::~AppContext() {
  // Last made first, each while the others are still reachable.
  while (!order_.empty()) {
    auto key = order_.back();
    order_.pop_back();
    auto it = items_.find(key);
    if (it == items_.end()) continue;
    auto holder = std::move(it->second);
    items_.erase(it);
    holder.reset();
  }
  g_context = previous_;
}

AppContext& AppContext::Current() {
  assert(g_context && "no application context");
  return *g_context;
}

}  // namespace dp
