#pragma once
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace dp {

/// Holds the game's single instances for one application run. Tests make a fresh context and
/// drop it, so no state survives from one test into the next.
class AppContext {
 public:
  AppContext();
  ~AppContext();
  AppContext(const AppContext&) = delete;
  static AppContext& Current();

  template <class T>
  T& Get() {
    auto it = items_.find(typeid(T));
    if (it == items_.end()) {
      auto holder = std::make_shared<Holder<T>>();
      it = items_.emplace(typeid(T), holder).first;
      order_.push_back(typeid(T));
    }
    return static_cast<Holder<T>*>(it->second.get())->value;
  }

 private:
  struct HolderBase { virtual ~HolderBase() = default; };
  template <class T>
  struct Holder : HolderBase { T value; };
  std::unordered_map<std::type_index, std::shared_ptr<HolderBase>> items_;
  std::vector<std::type_index> order_;  ///< destroyed last-made first
  AppContext* previous_;
};

/// A plain single instance created on first use and kept for the application run.
template <class T>
class PureSingleton {
 public:
  static T& Instance() { return AppContext::Current().Get<T>(); }
};

}  // namespace dp
