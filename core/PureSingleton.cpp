/*
 * Stacks application contexts: a new one becomes current and its destructor restores the one
 * before, so contexts must end in reverse order of creation.
 */
#include "core/PureSingleton.h"

#include <cassert>

namespace dp {
namespace {
AppContext* g_context = nullptr;
}

AppContext::AppContext() : previous_(g_context) { g_context = this; }

AppContext::~AppContext() {
  items_.clear();
  while (!order_.empty()) order_.pop_back();
  g_context = previous_;
}

AppContext& AppContext::Current() {
  assert(g_context && "no application context");
  return *g_context;
}

}  // namespace dp
