/*
 * Forwards a component's requests to the scene and the routine runner, which hold the lists. The
 * flags here change at once, while hooks run only if the node is active, and destruction waits in
 * the scene's queue.
 */
#include "engine/scene/Component.h"

#include "engine/Engine.h"
#include "engine/scene/Node.h"

namespace eng {

Component::~Component() = default;

void Component::SetEnabled(bool e) {
  if (enabled_ == e) return;
  enabled_ = e;
  Node::MarkTreeChanged();
  auto& scene = Engine::Get().scene();
  // Under an inactive node only the flag changes; activating the node later reads it.
  if (!node_->activeInHierarchy()) return;
  if (e) scene.ActivateComponent(this);
  else scene.DeactivateComponent(this);
}

bool Component::isActiveAndEnabled() const { return enabled_ && !destroying_ && node_->activeInHierarchy(); }

void Component::Destroy() {
  if (destroying_) return;
  destroying_ = true;
  Node::MarkTreeChanged();
  Engine::Get().scene().QueueDestroy(this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!isActiveAndEnabled()) return {};  // an inactive object cannot run routines
  return RoutineHandle(Engine::Get().routines().Start(std::move(routine), this));
}

void Component::StopRoutine(RoutineHandle& handle) { handle.Stop(); }
void Component::StopAllRoutines() { Engine::Get().routines().StopAll(this); }

}  // namespace eng
