/*
 * Keeps callbacks in lists by key and calls a key's list in order of registration. While a
 * delivery runs, additions and removals wait in two queues that Emit applies once its loop is
 * done.
 */
#include "util/Messager.h"

#include <algorithm>

namespace dp {

Messager::Id Messager::Add(const std::string& key, Callback fn) {
  auto& m = Instance();
  Id id = ++m.next_;
  if (m.ISsuing) m.EnterList.push_back({key, id, std::move(fn)});
  else m.content_[key].push_back({id, std::move(fn)});
  return id;
}

void Messager::Remove(const std::string& key, Id id) {
  auto& m = Instance();
  if (m.ISsuing) {
    m.ExitList.push_back({key, id, nullptr});
    return;
  }
  if (auto it = m.content_.find(key); it != m.content_.end())
    std::erase_if(it->second, [id](const Listener& l) { return l.id == id; });
}

void Messager::Emit(const std::string& key) {
  auto& m = Instance();
  auto it = m.content_.find(key);
  if (it == m.content_.end()) return;
  m.ISsuing = true;
  auto listeners = it->second;  // a copy: a listener may remove itself
  for (auto& l : listeners) l.fn();
  m.ISsuing = false;
  auto enter = std::move(m.EnterList);
  auto exit = std::move(m.ExitList);
  m.EnterList.clear();
  m.ExitList.clear();
  for (auto& e : enter) m.content_[e.Key].push_back({e.id, std::move(e.Action)});
  // Removals come after additions, so a listener both added and removed during the delivery ends
  // up gone. The flag is already down, so Remove erases at once instead of queueing again.
  for (auto& e : exit) Remove(e.Key, e.id);
}

}  // namespace dp
