#pragma once
#include "engine/base/Object.h"
#include "engine/routine/Routine.h"

namespace eng {

class Node;
class DrawList;
struct Collision;
class Collider;
struct IRaycastTarget;

/// Behaviour attached to a node. The engine calls the hooks in this order:
/// Awake once (when the node is first active), OnEnable, Start once before the first frame,
/// then each frame FixedUpdate (per physics step) and contacts, Update, LateUpdate; OnDisable
/// when it or its node is switched off; OnDestroy once when destroyed.
class Component : public Object {
 public:
  ~Component() override;

  Node* node() const { return node_; }
  bool enabled() const { return enabled_; }
  void SetEnabled(bool e);
  /// Enabled and on an active node.
  bool isActiveAndEnabled() const;
  bool IsDestroying() const { return destroying_; }
  /// The component as something pointers can hit, or null: found once when it is added, so
  /// hit tests need no cast per component per frame.
  IRaycastTarget* hitTarget() const { return hitTarget_; }
  /// Destroys this component at the end of the frame.
  void Destroy();

  /// Starts a routine owned by this component: it runs at once up to its first wait and is
  /// stopped when the component is disabled or destroyed.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle& handle);
  void StopAllRoutines();

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  /// Adds what this component shows to the frame's draw list, in the node's space.
  virtual void OnDraw(DrawList&) {}
  /// Drawn after the node's children (masks closing, overlays).
  virtual void OnDrawAfterChildren(DrawList&) {}

  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnCollisionStay(const Collision&) {}
  virtual void OnCollisionExit(const Collision&) {}
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerStay(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}

  /// The application went to the background (true) or came back (false).
  virtual void OnApplicationPause(bool) {}

 private:
  friend class Node;
  friend class Scene;
  Node* node_ = nullptr;
  IRaycastTarget* hitTarget_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  ///< OnEnable ran and OnDisable has not yet
  bool destroying_ = false;
};

}  // namespace eng
