/*
 * Carries components through their life, from waking and enabling through the frame passes to
 * disabling and destruction. One flat list holds them in the order they were registered, and flags
 * on each component record which hooks have run. Destroy requests are queued and carried out by
 * FlushDestroyed, which also closes the gaps that teardown leaves in the list.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/base/Log.h"

namespace eng {

Scene::Scene(Vec2 canvasSize) : root_(new Node("Root")) {
  root_->SetAnchors({0, 0}, {0, 0});
  root_->SetPivot({0, 0});
  root_->SetSizeDelta(canvasSize);
  // The canvas's corner is the origin of screen points; changing the anchors above kept the
  // old anchored position, so put the root back on the origin.
  root_->SetLocalPosition({0, 0});
}

Scene::~Scene() { Clear(""); }

void Scene::Register(Component* c) {
  components_.push_back(c);
  // During a build, activation is put off until EndBuild, so Awake can find the finished tree.
  if (building_ > 0) {
    pendingAwake_.push_back(c);
    return;
  }
  if (c->node()->activeInHierarchy()) ActivateComponent(c);
}

void Scene::EndBuild() {
  if (--building_ > 0) return;
  // Taken out first, because a build begun inside an Awake call would fill pendingAwake_ again
  // while this loop runs.
  auto pending = std::move(pendingAwake_);
  pendingAwake_.clear();
  for (Component* c : pending)
    if (!c->IsDestroying() && c->node()->activeInHierarchy()) ActivateComponent(c);
}

void Scene::ActivateComponent(Component* c) {
  if (c->destroying_ || building_ > 0) return;
  if (!c->awoken_) {
    // Set before the call so that activation from inside Awake does not run it again.
    c->awoken_ = true;
    c->Awake();
  }
  // Awake may have disabled, destroyed or already enabled the component, so the state is checked
  // afresh.
  if (c->enabled_ && !c->enabledCalled_ && c->node()->activeInHierarchy() && !c->destroying_) {
    c->enabledCalled_ = true;
    c->OnEnable();
  }
}

void Scene::DeactivateComponent(Component* c) {
  if (!c->enabledCalled_) return;
  c->enabledCalled_ = false;
  Engine::Get().routines().StopAll(c);
  c->OnDisable();
}

template <class Fn>
void Scene::ForEachLive(Fn fn) {
  // Components added during the pass are appended and wait for the next pass.
  size_t n = components_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = components_[i];
    if (!c || c->destroying_ || !c->enabledCalled_) continue;
    fn(c);
  }
}

void Scene::RunStarts() {
  // The size is read anew each round, so components added by a Start call can start in the same
  // pass.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i];
    if (!c || c->started_ || c->destroying_ || !c->enabledCalled_) continue;
    c->started_ = true;
    c->Start();
  }
}

void Scene::RunFixedUpdate() {
  // A component enabled in mid-frame gets no update until RunStarts has reached it.
  ForEachLive([](Component* c) { if (c->started_) c->FixedUpdate(); });
}
void Scene::RunUpdate() {
  ForEachLive([](Component* c) { if (c->started_) c->Update(); });
}
void Scene::RunLateUpdate() {
  ForEachLive([](Component* c) { if (c->started_) c->LateUpdate(); });
}
void Scene::RunApplicationPause(bool paused) {
  ForEachLive([paused](Component* c) { c->OnApplicationPause(paused); });
}

void Scene::QueueDestroy(Node* n) { destroyNodes_.emplace_back(n); }
void Scene::QueueDestroy(Component* c) { destroyComponents_.emplace_back(c); }

void Scene::TearDownComponent(Component* c) {
  if (c->enabledCalled_) DeactivateComponent(c);
  // A routine started in Awake can exist before OnEnable has run, in which case the call above is
  // skipped.
  Engine::Get().routines().StopAll(c);
  if (c->awoken_) c->OnDestroy();
  auto it = std::find(components_.begin(), components_.end(), c);
  // The slot is cleared, not erased, so index loops in progress keep their place.
  if (it != components_.end()) {
    *it = nullptr;
    hasHoles_ = true;
  }
  std::erase(pendingAwake_, c);
}

void Scene::TearDown(Node* n) {
  Node::MarkTreeChanged();
  n->destroying_ = true;
  // Children are torn down before this node's own components, but their nodes are not freed yet,
  // so OnDestroy can still reach them.
  for (auto& ch : n->children_) TearDown(ch.get());
  for (auto& c : n->components_) {
    c->destroying_ = true;
    TearDownComponent(c.get());
  }
}

void Scene::DestroyNodeNow(Node* n) {
  TearDown(n);
  Node* parent = n->parent_;
  if (!parent) return;
  auto& sib = parent->children_;
  auto it = std::find_if(sib.begin(), sib.end(), [n](auto& p) { return p.get() == n; });
  if (it == sib.end()) return;
  std::unique_ptr<Node> owned = std::move(*it);
  sib.erase(it);
  owned.reset();
}

void Scene::FlushDestroyed() {
  // Destroy callbacks may destroy more; keep going until the frame is clean.
  for (int guard = 0; guard < 16 && (!destroyNodes_.empty() || !destroyComponents_.empty()); ++guard) {
    // The batch is moved out because callbacks may queue more while it runs; those are taken in
    // the next round. After 16 rounds the rest stays queued for a later call.
    auto comps = std::move(destroyComponents_);
    destroyComponents_.clear();
    for (auto& ref : comps) {
      Component* c = ref.get();
      if (!c) continue;
      TearDownComponent(c);
      auto& list = c->node()->components_;
      std::erase_if(list, [c](auto& p) { return p.get() == c; });
    }
    auto nodes = std::move(destroyNodes_);
    destroyNodes_.clear();
    for (auto& ref : nodes)
      if (Node* n = ref.get()) DestroyNodeNow(n);
  }
  if (hasHoles_) {
    std::erase(components_, nullptr);
    hasHoles_ = false;
  }
}

void Scene::Clear(std::string newName) {
  for (auto& ch : root_->children_) TearDown(ch.get());
  root_->children_.clear();
  destroyNodes_.clear();
  destroyComponents_.clear();
  // Torn-down entries are null here and must go before the predicate below calls node() on each
  // entry. Components on the root itself stay registered.
  std::erase(components_, nullptr);
  components_.erase(std::remove_if(components_.begin(), components_.end(),
                                   [this](Component* c) { return c->node() != root_.get(); }),
                    components_.end());
  pendingAwake_.clear();
  name_ = std::move(newName);
}

}  // namespace eng
