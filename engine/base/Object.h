#pragma once
#include <memory>

namespace eng {

/// Base of everything that lives in a scene and can be destroyed. Handles (Ref) watch the
/// object's life token, so they turn empty the moment the object is really gone.
class Object {
 public:
  Object() : alive_(std::make_shared<bool>(true)) {}
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { *alive_ = false; }

  std::weak_ptr<bool> LifeToken() const { return alive_; }

 private:
  std::shared_ptr<bool> alive_;
};

/// A handle to a scene object or component that becomes empty once the object is destroyed.
/// Keep these across frames, never raw pointers.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) : ptr_(p) { if (p) token_ = static_cast<const Object*>(p)->LifeToken(); }
  template <class U>
  Ref(const Ref<U>& o) : Ref(static_cast<T*>(o.get())) {}

  T* get() const { return Alive() ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return Alive(); }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }
  void Reset() { ptr_ = nullptr; token_.reset(); }

 private:
  bool Alive() const {
    if (!ptr_) return false;
    auto t = token_.lock();
    return t && *t;
  }
  T* ptr_ = nullptr;
  std::weak_ptr<bool> token_;
};

}  // namespace eng
