#pragma once
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace eng {

/// A multicast callback. Subscribers run in subscription order; a subscriber removed during a
/// call is skipped, one added during a call waits for the next.
template <class... Args>
class Signal {
 public:
  using Id = uint64_t;
  Id Add(std::function<void(Args...)> fn) {
    slots_.push_back({++next_, std::move(fn)});
    return next_;
  }
  void Remove(Id id) {
    for (auto& s : slots_) if (s.id == id) s.id = 0;
    if (depth_ == 0) Compact();
  }
  void Clear() {
    for (auto& s : slots_) s.id = 0;
    if (depth_ == 0) slots_.clear();
  }
  bool Empty() const {
    for (auto& s : slots_) if (s.id) return false;
    return true;
  }
  void operator()(Args... args) {
    ++depth_;
    size_t n = slots_.size();
    for (size_t i = 0; i < n; ++i) {
      if (slots_[i].id == 0) continue;
      auto fn = slots_[i].fn;  // a copy: the slot may be removed while it runs
      fn(args...);
    }
    if (--depth_ == 0) Compact();
  }

 private:
  void Compact() {
    std::erase_if(slots_, [](const Slot& s) { return s.id == 0; });
  }
  struct Slot { Id id; std::function<void(Args...)> fn; };
  std::vector<Slot> slots_;
  Id next_ = 0;
  int depth_ = 0;
};

}  // namespace eng
