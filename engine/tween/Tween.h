#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Object.h"
#include "engine/base/Vec2.h"

namespace eng {

class Node;

enum class Ease { Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InBack, OutBack, OutBounce, OutElastic };
/// The default ease of every tween.
constexpr Ease kDefaultEase = Ease::OutQuad;
float Evaluate(Ease ease, float t);

enum class LoopType { Restart, Yoyo, Incremental };

/// A tween changes a value over time. It is bound to a target object and dies with it: once the
/// target is gone the tween stops touching it and is dropped without running its callbacks,
/// because they would most likely reach into the dead object.
/// Start values are read when the tween begins (after its delay), so a chain of tweens on the
/// same property follows on smoothly. Restart and Restart-type loops go back to those values.
class Tween : public std::enable_shared_from_this<Tween> {
 public:
  virtual ~Tween() = default;

  Tween& SetEase(Ease e) { ease_ = e; return *this; }
  Tween& SetDelay(float s) { delay_ = s; return *this; }
  /// loops = -1 repeats forever.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart) { loops_ = loops; loopType_ = type; return *this; }
  /// Counts real time instead of game time (runs while the time scale is 0).
  Tween& SetUnscaled(bool u) { unscaled_ = u; return *this; }
  /// With false, a finished tween is kept (complete, not playing) so it can be restarted later.
  Tween& SetAutoKill(bool k) { autoKill_ = k; return *this; }
  Tween& OnComplete(std::function<void()> fn) { onComplete_ = std::move(fn); return *this; }
  Tween& OnUpdate(std::function<void()> fn) { onUpdate_ = std::move(fn); return *this; }
  Tween& OnKill(std::function<void()> fn) { onKill_ = std::move(fn); return *this; }

  /// Stops the tween; with complete, first jumps to the end and runs OnComplete.
  void Kill(bool complete = false);
  void Pause() { paused_ = true; }
  void Play() { paused_ = false; }
  /// Back to the start (before the delay) and playing.
  void Restart();
  /// Jumps to the end of the whole tween (all loops; the current loop when infinite) and
  /// completes it.
  void Complete();
  bool IsActive() const { return !killed_; }
  bool IsPlaying() const { return !killed_ && !paused_ && !completed_; }
  bool IsComplete() const { return completed_; }
  float duration() const { return duration_; }
  /// Length of all loops plus the delay; -1 for infinite loops.
  float FullDuration() const;
  /// Seconds since the tween started, delay included.
  float elapsed() const { return elapsed_; }
  const Object* target() const { return target_; }
  bool TargetAlive() const;
  bool unscaled() const { return unscaled_; }

  /// Advances by dt seconds; returns false once the tween is finished or killed.
  bool Advance(float dt);

 protected:
  Tween(const Object* target, float duration);
  /// Reads the start values.
  virtual void Begin() {}
  /// Applies the eased progress (0..1, may overshoot with OutBack).
  virtual void Apply(float eased) = 0;
  /// Called when the tween enters another loop (incremental loops move on).
  virtual void OnLoop(int loopIndex, bool backwards) {}
  /// Called when the tween goes back to its very start (Restart).
  virtual void OnRewind() {}
  /// Called once when the tween is killed, before OnKill.
  virtual void OnKilled() {}
  /// Sequences drive their children with the raw time instead of an eased progress.
  virtual bool DrivesByTime() const { return false; }
  virtual void ApplyTime(float t) {}
  Ease ease() const { return ease_; }
  LoopType loopType() const { return loopType_; }
  bool begun() const { return begun_; }
  friend class Sequence;
  friend class TweenManager;

 private:
  /// Puts the tween at elapsed seconds from its start (delay included).
  void Seek(float elapsed);
  /// Applies the state at loopTime seconds into loop loopIndex.
  void ApplyAt(float loopTime, int loopIndex);
  void Rewind();
  void Finish();
  void MarkKilled(bool runCallbacks);
  int LoopCount() const { return loops_ == 0 ? 1 : loops_; }

  const Object* target_;
  std::weak_ptr<bool> targetAlive_;
  bool hasTarget_;
  float duration_;
  float delay_ = 0;
  Ease ease_ = kDefaultEase;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  bool unscaled_ = false, paused_ = false, killed_ = false, completed_ = false, begun_ = false;
  bool autoKill_ = true;
  bool nested_ = false;      ///< driven by a sequence, not by the manager
  bool registered_ = false;  ///< held by the manager
  float elapsed_ = 0;
  int lastLoop_ = 0;
  std::function<void()> onComplete_, onUpdate_, onKill_;
};

using TweenRef = std::shared_ptr<Tween>;

/// Tweens placed on a timeline: Append puts a tween after everything so far, Join starts it
/// with the last appended one, Insert at a given time. A placed tween is driven by the
/// sequence's time alone; set it up (ease, delay, loops) before placing it, as its length is
/// taken then. Callbacks fire once per pass, when the timeline reaches them going forward.
class Sequence : public Tween {
 public:
  explicit Sequence(const Object* target) : Tween(target, 0) { SetEase(Ease::Linear); }
  Sequence& Append(TweenRef t);
  Sequence& Join(TweenRef t);
  Sequence& Insert(float at, TweenRef t);
  Sequence& Append(Tween& t) { return Append(t.shared_from_this()); }
  Sequence& Join(Tween& t) { return Join(t.shared_from_this()); }
  Sequence& Insert(float at, Tween& t) { return Insert(at, t.shared_from_this()); }
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> fn);
  Sequence& InsertCallback(float at, std::function<void()> fn);

 protected:
  void Apply(float) override {}
  bool DrivesByTime() const override { return true; }
  void ApplyTime(float t) override;
  void OnLoop(int, bool backwards) override;
  void OnRewind() override;
  void OnKilled() override;

 private:
  void Place(float at, TweenRef t);
  void RewindItems();
  void SortTimeline();
  struct Item { float at; TweenRef tween; float lastLocal = -1; };
  struct Call { float at; std::function<void()> fn; bool done = false; };
  /// Items and calls in time order (placement order on ties).
  struct Step { float at; bool isCall; size_t index; };
  std::vector<Item> items_;
  std::vector<Call> calls_;
  std::vector<Step> timeline_;
  bool timelineDirty_ = false;
  float lastStart_ = 0;
};

/// Runs every live tween after the frame's routines. Tweens may be added and killed from any
/// callback during Update: new ones start with the next frame, killed ones are dropped.
class TweenManager {
 public:
  ~TweenManager() { Clear(); }
  void Add(TweenRef t);
  void Update(float dt, float unscaledDt);
  /// Kills every tween bound to the target; returns how many.
  int KillTarget(const Object* target, bool complete = false);
  /// Tweens held, including ones added during this update.
  size_t Count() const { return tweens_.size() + adding_.size(); }
  /// Drops every tween without running its callbacks (scene change, shutdown).
  void Clear();

 private:
  void Compact();
  std::vector<TweenRef> tweens_;
  std::vector<TweenRef> adding_;
  bool updating_ = false;
};

/// Builders. Each starts a tween at once (registered with the engine's manager). Node tweens are
/// bound to their node; shakes, punches and delayed calls ease linearly unless told otherwise.
/// A null node gives a dead tween and a log line.
namespace tween {
TweenRef Float(const Object* target, std::function<float()> get, std::function<void(float)> set, float to, float duration);
TweenRef FromTo(const Object* target, float from, float to, float duration, std::function<void(float)> set);
TweenRef Vector(const Object* target, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to, float duration);
TweenRef ColorTo(const Object* target, std::function<Color()> get, std::function<void(Color)> set, Color to, float duration);
TweenRef Move(Node* n, Vec2 worldTo, float duration);
TweenRef LocalMove(Node* n, Vec2 to, float duration);
TweenRef AnchorMove(Node* n, Vec2 to, float duration);
TweenRef AnchorMoveX(Node* n, float x, float duration);
TweenRef AnchorMoveY(Node* n, float y, float duration);
TweenRef Scale(Node* n, Vec2 to, float duration);
inline TweenRef Scale(Node* n, float to, float duration) { return Scale(n, Vec2{to, to}, duration); }
TweenRef Rotate(Node* n, float localDegTo, float duration);
/// Shakes the local position around where it was when the shake began, and returns there.
TweenRef ShakePosition(Node* n, float duration, float strength, int vibrato = 10, float randomness = 90);
/// Kicks the local position by punch and springs back to where it began.
TweenRef PunchPosition(Node* n, Vec2 punch, float duration, int vibrato = 10, float elasticity = 1);
TweenRef PunchScale(Node* n, Vec2 punch, float duration, int vibrato = 10, float elasticity = 1);
/// Calls fn after seconds (a tween, so it dies with the target). fn is the tween's OnComplete.
TweenRef DelayedCall(const Object* target, float seconds, std::function<void()> fn);
std::shared_ptr<Sequence> NewSequence(const Object* target = nullptr);
/// Kills the tweens bound to target that run on their own (a sequence's children go with their
/// sequence); returns how many.
int Kill(const Object* target, bool complete = false);
}  // namespace tween

}  // namespace eng
