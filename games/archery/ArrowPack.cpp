/*
 * Makes a side's arrows from a template on demand and keeps the row of pictures in step with the
 * count.
 */
#include "games/archery/ArrowPack.h"

#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "games/archery/Arrow.h"
#include "games/archery/ArcheryTuning.h"

namespace ArcheryGame {

void ArrowPack::ResetState() {
  count = kTuning.count;
  ShowFakeArrows();
}

void ArrowPack::ShowFakeArrows() {
  for (size_t i = 0; i < FakeArrows.size(); ++i)
    if (FakeArrows[i]) FakeArrows[i]->SetActive(int(i) < count);
}

Arrow* ArrowPack::GetArrow() {
  if (count <= 0) return nullptr;
  eng::Node* n = eng::Engine::Get().resources().Instantiate(templateArrow, node());
  Arrow* arrow = n ? n->GetComponent<Arrow>() : nullptr;
  // Leaves before the count drops, so a failed instantiation does not cost the side an arrow.
  if (!arrow) return nullptr;
  arrow->ShootNode = ShootNode;
  arrow->Initialize();
  --count;
  ShowFakeArrows();
  return arrow;
}

}  // namespace ArcheryGame
