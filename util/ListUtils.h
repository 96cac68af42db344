#pragma once
#include <random>
#include <vector>

#include "context/PureSingleton.h"
#include "engine/Engine.h"

namespace dp {

/// Random picks and shuffles. Every draw comes from the engine's one seeded generator, so a
/// run replays exactly from its --seed.
class ListUtils : public PureSingleton<ListUtils> {
 public:
  /// A uniformly random element (the list must not be empty).
  template <class T>
  static const T& RandomToItem(const std::vector<T>& list) {
    auto& rnd = eng::Engine::Get().random();
    size_t i = size_t(rnd.Value01() * float(list.size()));
    return list[std::min(i, list.size() - 1)];
  }

  /// A new list made by inserting each element, in order, at a uniformly random position
  /// among the current count + 1. The input is left as it is.
  template <class T>
  static std::vector<T> RandomSortList(const std::vector<T>& list) {
    auto& rnd = eng::Engine::Get().random();
    std::vector<T> out;
    out.reserve(list.size());
    for (const T& item : list) out.insert(out.begin() + rnd.RangeInclusive(0, int(out.size())), item);
    return out;
  }

  /// Shuffles in place by count swaps of two independently drawn positions.
  template <class T>
  static void GetRandomArray(std::vector<T>& arr) {
    auto& rnd = eng::Engine::Get().random();
    int n = int(arr.size());
    for (int i = 0; i < n; ++i) std::swap(arr[size_t(rnd.RangeExclusive(0, n))], arr[size_t(rnd.RangeExclusive(0, n))]);
  }
};

}  // namespace dp
