#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

namespace eng {

/// A procedural clip: a function of the time into the state, applied to the animator's node.
struct AnimState {
  std::string name;
  float duration = 1;
  bool loop = false;
  std::function<void(Node*, float seconds)> apply;
  /// Named events at times into the state (fired once per pass; every loop when looping).
  std::vector<std::pair<float, std::string>> events;
};

/// Plays named states; reports events and the end of a state through `onEvent` (the event's
/// name, or "end" when a non-looping state finishes). A handler may play another state or stop
/// the animator; the events still due from the old pass are then dropped.
class Animator : public Component {
 public:
  /// Adds a state, or replaces the one with the same name.
  void AddState(AnimState state);
  bool HasState(const std::string& name) const { return states_.count(name) > 0; }
  /// Starts the state from its beginning; an unknown name logs and leaves things as they are.
  void Play(const std::string& name);
  void Stop();
  const std::string& current() const { return current_; }
  bool IsPlaying() const { return playing_; }
  /// How far into the current pass (0..1).
  float normalizedTime() const;
  float speed = 1;
  bool unscaled = false;

  Signal<const std::string&> onEvent;

  void Update() override;

 private:
  /// Fires the events due up to time_ in this pass; false when a handler changed the state.
  bool FireDue(const AnimState& state);
  bool Emit(const std::string& name);
  void ApplyPose(const AnimState& state);

  std::map<std::string, AnimState> states_;
  std::string current_;
  float time_ = 0;
  bool playing_ = false;
  size_t nextEvent_ = 0;  ///< the first event of the current pass that has not fired
  uint64_t playId_ = 0;   ///< changes with every Play and Stop, so a handler's change is noticed
};

}  // namespace eng
