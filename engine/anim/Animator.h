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
/// name, or "end" when a non-looping state finishes).
class Animator : public Component {
 public:
  void AddState(AnimState state);
  bool HasState(const std::string& name) const { return states_.count(name) > 0; }
  /// Starts the state from its beginning; an unknown name logs and leaves things as they are.
  void Play(const std::string& name);
  void Stop();
  const std::string& current() const { return current_; }
  bool IsPlaying() const { return playing_; }
  float normalizedTime() const;
  float speed = 1;
  bool unscaled = false;

  Signal<const std::string&> onEvent;

  void Update() override;

 private:
  std::map<std::string, AnimState> states_;
  std::string current_;
  float time_ = 0;
  bool playing_ = false;
};

}  // namespace eng
