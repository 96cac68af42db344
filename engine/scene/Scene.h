#pragma once
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/Node.h"

namespace eng {

/// Owns the node tree and runs component lifecycles in the engine's frame order.
/// The root covers the design canvas with its origin at the bottom-left corner.
class Scene {
 public:
  explicit Scene(Vec2 canvasSize);
  ~Scene();

  Node* root() const { return root_.get(); }
  const std::string& name() const { return name_; }

  /// While building (instantiating a template), Awake is held back until the whole tree exists.
  void BeginBuild() { ++building_; }
  void EndBuild();

  void RunStarts();
  void RunFixedUpdate();
  void RunUpdate();
  void RunLateUpdate();
  void RunApplicationPause(bool paused);
  /// Deletes what was destroyed during the frame.
  void FlushDestroyed();
  /// Destroys the whole tree at once (scene change, shutdown).
  void Clear(std::string newName);

  // Called by nodes and components.
  void Register(Component* c);
  void ActivateComponent(Component* c);
  void DeactivateComponent(Component* c);
  void QueueDestroy(Node* n);
  void QueueDestroy(Component* c);
  size_t ComponentCount() const { return components_.size(); }

 private:
  template <class Fn>
  void ForEachLive(Fn fn);
  void DestroyNodeNow(Node* n);
  void TearDown(Node* n);
  void TearDownComponent(Component* c);

  std::unique_ptr<Node> root_;
  std::string name_;
  std::vector<Component*> components_;  ///< update order: creation order; null = removed
  std::vector<Component*> pendingAwake_;
  std::vector<Ref<Node>> destroyNodes_;
  std::vector<Ref<Component>> destroyComponents_;
  int building_ = 0;
  bool hasHoles_ = false;
};

}  // namespace eng
