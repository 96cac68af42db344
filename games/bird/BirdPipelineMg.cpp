#include "games/bird/BirdPipelineMg.h"

#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "games/bird/BirdGameMg.h"
#include "games/bird/BirdTuning.h"

namespace BirdGame {

void BirdPipelineMg::Init(EPipelineType type, int height) {
  eng::Node* rt = pipelineRt ? pipelineRt.get() : node();
  rt->SetActive(true);
  PipelineType = type;
  PipelineHeight = float(height);
  // The bar stands up from its pivot at the outer end and is laid over sideways, so that
  // `height` of it reaches past the edge into the lane.
  const bool right = type == EPipelineType::right;
  const eng::Vec2 corner{right ? 1.f : 0.f, 1.f};
  rt->SetAnchors(corner, corner);
  rt->SetLocalRotation(right ? 90.f : -90.f);
  const float x = kTuning.pipelineLength - PipelineHeight;
  rt->SetAnchoredPosition({right ? x : -x, kTuning.pipelineStartY});
}

void BirdPipelineMg::Update() {
  BirdGameMg* game = BirdGameMg::Instance.get();
  if (!game || !game->Playing()) return;
  eng::Node* rt = pipelineRt ? pipelineRt.get() : node();
  eng::Vec2 at = rt->anchoredPosition();
  at.y -= game->MoveSpeed() * eng::Engine::Get().time().deltaTime();
  rt->SetAnchoredPosition(at);
  if (at.y <= kTuning.pipelineEndY) rt->SetActive(false);
}

}  // namespace BirdGame
