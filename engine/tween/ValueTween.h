#pragma once
#include <functional>
#include <utility>

#include "engine/base/Color.h"
#include "engine/base/Vec2.h"
#include "engine/tween/Tween.h"

namespace eng {

namespace tween_detail {
// Unclamped on purpose: overshooting eases and incremental loops extrapolate past the ends.
inline float Mix(float a, float b, float t) { return a + (b - a) * t; }
inline Vec2 Mix(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
inline Color Mix(const Color& a, const Color& b, float t) { return Color::Lerp(a, b, t); }
}  // namespace tween_detail

/// Moves one value from its start to `to`. With a getter the start is read when the tween
/// begins; without one the start is fixed. Incremental loops move both ends on by the change
/// of one loop.
template <class T>
class ValueTween : public Tween {
 public:
  ValueTween(const Object* target, std::function<T()> get, std::function<void(T)> set, T to, float duration)
      : Tween(target, duration), get_(std::move(get)), set_(std::move(set)), to_(to) {}
  ValueTween(const Object* target, T from, T to, float duration, std::function<void(T)> set)
      : Tween(target, duration), set_(std::move(set)), from_(from), to_(to) {}

 protected:
  void Begin() override {
    if (get_) from_ = get_();
  }
  void Apply(float eased) override {
    if (set_) set_(tween_detail::Mix(from_, to_, float(loop_) + eased));
  }
  void OnLoop(int loopIndex, bool) override { loop_ = loopType() == LoopType::Incremental ? loopIndex : 0; }
  void OnRewind() override { loop_ = 0; }

 private:
  std::function<T()> get_;
  std::function<void(T)> set_;
  T from_{};
  T to_{};
  int loop_ = 0;
};

}  // namespace eng
