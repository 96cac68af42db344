/*
 * Builds the ready-made tweens and hands them to the engine's manager through Start, so a builder
 * returns before its tween has changed anything; the first step comes with a later Update. Node
 * builders log and return a dead tween for a null node. Otherwise they wrap a getter and setter of
 * the node in lambdas and pass the node as the target too: the lambdas hold a bare pointer, and it
 * is the target's life token, checked before values are applied, that keeps them from running on a
 * destroyed node.
 */
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/Tween.h"
#include "engine/tween/ValueTween.h"

namespace eng::tween {
namespace {

/// Waits out its duration and does nothing else: the body of a delayed call.
class WaitTween : public Tween {
 public:
  WaitTween(const Object* target, float duration) : Tween(target, duration) { SetEase(Ease::Linear); }

 protected:
  // Delay, loops and callbacks are handled in Tween::Seek, so a wait has nothing to apply.
  void Apply(float) override {}
};

TweenRef Start(TweenRef t) {
  // The manager gets its own reference, so the tween runs on even if the caller ignores the
  // returned one.
  Engine::Get().tweens().Add(t);
  return t;
}

/// A tween that is already over, so a call on a missing node can still be chained safely.
TweenRef Dead(const char* what) {
  Log::Error(std::string("tween ") + what + " has no node");
  auto t = std::make_shared<WaitTween>(nullptr, 0);
  // Killed and not passed to Start, so the manager doesn't hold or count it. Setters still work on
  // it, but callbacks set on it don't run.
  t->Kill();
  return t;
}

template <class T>
TweenRef Value(const Object* target, std::function<T()> get, std::function<void(T)> set, T to, float duration) {
  // get is called once, in Begin, while set runs on every Apply.
  return Start(std::make_shared<ValueTween<T>>(target, std::move(get), std::move(set), to, duration));
}

// The offsets are worked out when the builder is called, not when the tween begins.
TweenRef Path(Node* n, std::function<Vec2()> get, std::function<void(Vec2)> set, std::vector<Vec2> offsets,
              float duration, Ease legEase) {
  return Start(std::make_shared<PathTween>(n, std::move(get), std::move(set), std::move(offsets), duration, legEase));
}

}  // namespace

TweenRef Float(const Object* target, std::function<float()> get, std::function<void(float)> set, float to,
               float duration) {
  return Value<float>(target, std::move(get), std::move(set), to, duration);
}

TweenRef FromTo(const Object* target, float from, float to, float duration, std::function<void(float)> set) {
  // With no getter, Begin leaves from as given. set isn't called here: the value keeps its old
  // state until the first update after any delay.
  return Start(std::make_shared<ValueTween<float>>(target, from, to, duration, std::move(set)));
}

TweenRef Vector(const Object* target, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to,
                float duration) {
  return Value<Vec2>(target, std::move(get), std::move(set), to, duration);
}

TweenRef ColorTo(const Object* target, std::function<Color()> get, std::function<void(Color)> set, Color to,
                 float duration) {
  return Value<Color>(target, std::move(get), std::move(set), to, duration);
}

TweenRef Move(Node* n, Vec2 worldTo, float duration) {
  if (!n) return Dead("Move");
  return Vector(n, [n] { return n->position(); }, [n](Vec2 p) { n->SetPosition(p); }, worldTo, duration);
}

TweenRef LocalMove(Node* n, Vec2 to, float duration) {
  if (!n) return Dead("LocalMove");
  return Vector(n, [n] { return n->localPosition(); }, [n](Vec2 p) { n->SetLocalPosition(p); }, to, duration);
}

TweenRef AnchorMove(Node* n, Vec2 to, float duration) {
  if (!n) return Dead("AnchorMove");
  return Vector(n, [n] { return n->anchoredPosition(); }, [n](Vec2 p) { n->SetAnchoredPosition(p); }, to, duration);
}

TweenRef AnchorMoveX(Node* n, float x, float duration) {
  if (!n) return Dead("AnchorMoveX");
  // Only x is animated; the setter reads y afresh on every step, so an AnchorMoveY running on the
  // same node isn't undone.
  return Float(
      n, [n] { return n->anchoredPosition().x; },
      [n](float v) { n->SetAnchoredPosition({v, n->anchoredPosition().y}); }, x, duration);
}

TweenRef AnchorMoveY(Node* n, float y, float duration) {
  if (!n) return Dead("AnchorMoveY");
  return Float(
      n, [n] { return n->anchoredPosition().y; },
      [n](float v) { n->SetAnchoredPosition({n->anchoredPosition().x, v}); }, y, duration);
}

TweenRef Scale(Node* n, Vec2 to, float duration) {
  if (!n) return Dead("Scale");
  return Vector(n, [n] { return n->localScale(); }, [n](Vec2 s) { n->SetLocalScale(s); }, to, duration);
}

TweenRef Rotate(Node* n, float localDegTo, float duration) {
  if (!n) return Dead("Rotate");
  // Degrees are mixed as plain numbers with no shortest-way logic: from 350 to 10 the midpoint is
  // 180, so the node turns back through 340 degrees.
  return Float(n, [n] { return n->localRotation(); }, [n](float d) { n->SetLocalRotation(d); }, localDegTo, duration);
}

TweenRef ShakePosition(Node* n, float duration, float strength, int vibrato, float randomness) {
  if (!n) return Dead("ShakePosition");
  return Path(n, [n] { return n->localPosition(); }, [n](Vec2 p) { n->SetLocalPosition(p); },
              PathTween::ShakeOffsets(duration, strength, vibrato, randomness), duration, Ease::Linear);
}

TweenRef PunchPosition(Node* n, Vec2 punch, float duration, int vibrato, float elasticity) {
  if (!n) return Dead("PunchPosition");
  return Path(n, [n] { return n->localPosition(); }, [n](Vec2 p) { n->SetLocalPosition(p); },
              PathTween::PunchOffsets(punch, duration, vibrato, elasticity), duration, Ease::InOutSine);
}

TweenRef PunchScale(Node* n, Vec2 punch, float duration, int vibrato, float elasticity) {
  if (!n) return Dead("PunchScale");
  return Path(n, [n] { return n->localScale(); }, [n](Vec2 s) { n->SetLocalScale(s); },
              PathTween::PunchOffsets(punch, duration, vibrato, elasticity), duration, Ease::InOutSine);
}

TweenRef DelayedCall(const Object* target, float seconds, std::function<void()> fn) {
  auto t = std::make_shared<WaitTween>(target, seconds);
  // A later OnComplete on the returned tween replaces fn. With zero or negative seconds fn still
  // waits for the next update, and with loops it runs after the last one.
  t->OnComplete(std::move(fn));
  return Start(t);
}

std::shared_ptr<Sequence> NewSequence(const Object* target) {
  // Registered while still empty, with a duration of 0, so it has to be filled before the next
  // update; an empty one would complete there and be killed. The concrete type is returned because
  // Append and the like aren't on Tween.
  auto s = std::make_shared<Sequence>(target);
  Start(s);
  return s;
}

int Kill(const Object* target, bool complete) { return Engine::Get().tweens().KillTarget(target, complete); }

}  // namespace eng::tween
