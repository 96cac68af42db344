#pragma once
#include <set>
#include <vector>

#include "engine/base/Signal.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "util/tween/ITweener.h"

namespace FrameWork {

/// Drives the ITweener effects of its own object and of its Targets with two progress tweens:
/// front (start state to end state) and back (end state to start state), run once, looped or
/// singly, started by a life-cycle moment or by code.
class TweenAni : public eng::Component, public ITweener {
 public:
  enum class RunTimeFunc { None = 0, WhenCreated = 1, WhenEnabled = 2, BeforeFirstFrame = 3, WhenDisabled = 4, Script = 5 };
  enum class RunType { Once = 0, Loop = 1, SingleOnce = 2, SingleLoop = 3 };
  enum class RunDir { Front = 0, Back = 1 };

  bool EnterActiveOnRun = false;
  RunTimeFunc runTimeFunc = RunTimeFunc::None;
  bool CanScriptPlay = false;
  bool StopOnDisable = false;
  RunType runType = RunType::Once;
  RunDir runDirStart = RunDir::Front;
  float frontDuration = 1, frontDelay = 0;
  eng::Ease frontEase = eng::kDefaultEase;
  float backDuration = 1, backDelay = 0;
  eng::Ease backEase = eng::kDefaultEase;
  std::vector<eng::Ref<eng::Node>> Targets;
  eng::Signal<> onCompoleted;
  eng::Signal<> oneLoopCompoleted;

  RunDir CurrRunDirStart = RunDir::Front;
  bool CanDisable = false;
  int LoopTimes = 0;

  void Play(RunDir runDir);
  void Play() { Play(runDirStart); }
  void PlayBack() { Play(RunDir::Back); }
  void Stop();
  bool Playing() const;
  void AddITweener(ITweener* t) { tweeners_.insert(t); }
  void RemoveITweener(ITweener* t) { tweeners_.erase(t); }
  const std::set<ITweener*>& Tweeners() const { return tweeners_; }
  void ReSetRefrence();

  void FrontSet(float p, bool) override { Broadcast(p, true); }
  void BackSet(float p, bool) override { Broadcast(p, false); }

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { ReSetRefrence(); }

 private:
  void Collect(eng::Node* n);
  void RunTween(RunTimeFunc trigger);
  void Run(RunDir dir);
  eng::Tween& Front();
  eng::Tween& Back();
  eng::TweenRef Build(bool front);
  void FrontCompolete();
  void BackCompolete();
  void Broadcast(float p, bool front);
  std::set<ITweener*> tweeners_;
  eng::TweenRef front_, back_;
};

}  // namespace FrameWork
