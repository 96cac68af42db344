#pragma once
#include <functional>
#include <type_traits>
#include <vector>

#include "engine/base/Object.h"
#include "engine/scene/Node.h"

namespace dp {

/// Frequently made objects of one minigame (balls, arrows, fish, ripples): a hidden one is
/// shown again instead of making a new one. The pooled objects are nodes under the
/// minigame's own tree and the pool a member of one of its components, so removing the
/// minigame destroys them all with it; the pool only holds handles, and forgets objects that
/// were destroyed by anyone.
///
/// T is eng::Node or a component type; `make` builds a new object under the given parent.
/// An object counts as free while its node is switched off (so an object that hides itself
/// when its effect ends is returned without telling the pool).
///
///     ObjectPool<Arrow> arrows{gameBox, [](eng::Node* p) { return BuildArrow(p); }};
///     Arrow* a = arrows.Take();   // shown
///     arrows.Give(a);             // hidden, kept for the next Take
template <class T>
class ObjectPool {
 public:
  using Factory = std::function<T*(eng::Node* parent)>;

  ObjectPool() = default;
  ObjectPool(eng::Node* parent, Factory make) : parent_(parent), make_(std::move(make)) {}

  /// A free object, shown; a new one only when none is free (or none when the parent is gone).
  T* Take() {
    Forget();
    for (auto& item : items_) {
      if (NodeOf(item.get())->activeSelf()) continue;
      NodeOf(item.get())->SetActive(true);
      return item.get();
    }
    if (!parent_ || !make_) return nullptr;
    T* made = make_(parent_.get());
    if (!made) return nullptr;
    NodeOf(made)->SetActive(true);
    items_.emplace_back(made);
    return made;
  }

  /// Hides the object and keeps it for the next Take.
  void Give(T* item) {
    if (item) NodeOf(item)->SetActive(false);
  }

  /// Hides every object of the pool.
  void GiveAll() {
    Forget();
    for (auto& item : items_) NodeOf(item.get())->SetActive(false);
  }

  /// The objects in use now, in the order they were first made.
  std::vector<T*> Live() {
    Forget();
    std::vector<T*> live;
    for (auto& item : items_)
      if (NodeOf(item.get())->activeSelf()) live.push_back(item.get());
    return live;
  }

  /// Every object the pool holds, in use or free.
  int size() {
    Forget();
    return int(items_.size());
  }

 private:
  static eng::Node* NodeOf(T* item) {
    if constexpr (std::is_base_of_v<eng::Node, T>) return item;
    else return item->node();
  }
  /// Drops the handles of objects that were destroyed, or are on their way out this frame.
  void Forget() {
    std::erase_if(items_, [](const eng::Ref<T>& item) { return !item || NodeOf(item.get())->IsDestroying(); });
  }

  eng::Ref<eng::Node> parent_;
  Factory make_;
  std::vector<eng::Ref<T>> items_;
};

}  // namespace dp
