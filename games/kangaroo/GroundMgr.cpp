/*
 * Lays one side's strip of ground and gaps and keeps it reaching ahead of the view. InitializeMap
 * lays the opening course and subscribes to OnMapMoveBefor, which then refills the strip through
 * CreateRandomMap until the last ground piece lies far enough ahead. Both kinds of piece go
 * through Lay, which sets them edge to edge and appends them to the list that Next walks.
 */
#include "games/kangaroo/GroundMgr.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Node.h"
#include "games/kangaroo/GoundData.h"
#include "games/kangaroo/GroundItem.h"
#include "games/kangaroo/GroundPosition.h"
#include "games/kangaroo/KangarooTuning.h"
#include "games/kangaroo/SpaceItem.h"

namespace KanGarooGame {
namespace {
// Half the width of the view in world units: the canvas is letterboxed, so this is the same
// whatever the window's shape.
float ViewHalfWidth() { return ToWorld(eng::Engine::CanvasSize().x / 2); }
}  // namespace

void GroundMgr::InitializeMap(bool redIs, GoundData* data) {
  goundData = data;
  isRed = redIs;
  // The flag keeps a repeated call from adding a second handler.
  if (groundPostion && !subscribed_) {
    moveSubscription_ = groundPostion->OnMapMoveBefor.Add([this] { OnMapMoveBefor(); });
    subscribed_ = true;
  }
  spaceMsgList.clear();
  CreateMap();
}

void GroundMgr::CreateMap() {
  if (!goundData) return;
  for (int entry : goundData->DefualtData()) {
    const float width = float(entry) / 100;
    if (width > 0) CreateItem(selfGround.get(), width);
    else CreateSpace(selfGround.get(), width);
  }
}

bool GroundMgr::CreateRandomMap() {
  const float width = goundData->GatMapData(isRed) / 100;
  // Only Lay raises the count, so an unchanged count means no piece was made.
  const int laid = countMsg;
  if (width > 0) CreateItem(selfGround.get(), width);
  else CreateSpace(selfGround.get(), width);
  // A piece that could not be made ends the refill instead of asking again for ever.
  return countMsg > laid && ShortOfRange();
}

bool GroundMgr::ShortOfRange() const {
  // A gap leaves lastCreateItem as it was, so a refill carries on past it to the next ground. With
  // no ground yet the answer is false, and a scroll lays just one piece.
  if (!lastCreateItem) return false;
  return lastCreateItem->WorldSpacePosX() + lastCreateItem->SizeX() * GameEnv::GameScale <
         kTuning.viewRanges * ViewHalfWidth();
}

void GroundMgr::OnMapMoveBefor() {
  if (!goundData || (lastCreateItem && !ShortOfRange())) return;
  while (CreateRandomMap()) {
  }
}

void GroundMgr::CreateItem(eng::Node* parent, float width) {
  eng::Node* n = eng::Engine::Get().resources().Instantiate(templateObj, parent);
  auto* item = n ? n->GetComponent<GroundItem>() : nullptr;
  if (!item) return;
  Lay(item, width);
  lastCreateItem = item;
}

void GroundMgr::CreateSpace(eng::Node* parent, float width) {
  eng::Node* n = eng::Engine::Get().resources().Instantiate(templateSpace, parent);
  if (auto* space = n ? n->GetComponent<SpaceItem>() : nullptr) Lay(space, std::abs(width));
}

void GroundMgr::Lay(CoursePiece* piece, float width) {
  eng::Node* n = piece->node();
  n->SetName(n->name() + std::to_string(countMsg));
  piece->instanceId = countMsg;
  ++countMsg;
  spaceMsgList.emplace_back(piece);
  // Must be set before SetSize, which subscribes the piece through this reference.
  piece->groundPosition = groundPostion;
  piece->sideFrame = sideFrame;
  n->SetLocalScale(1);
  // Every side lays toward +x in its own frame.
  if (lastXPos != 0) {
    // For widths 4 then 2, the first is centred on 0 and ends at 2; the second is centred at 2 + 2
    // / 2 = 3 and ends at 4.
    n->SetLocalPosition({ToCanvas((lastXPos + width / 2) * GameEnv::GameScale), 0});
    lastXPos += width;
  } else {
    n->SetLocalPosition({0, 0});
    lastXPos = width / 2;
  }
  piece->SetSize(width, -kTuning.viewRanges * ViewHalfWidth(), isRed);
}

bool GroundMgr::Next(ISpaceMsg*& target) {
  ++nextterIndex;
  while (nextterIndex >= 0 && nextterIndex < int(spaceMsgList.size())) {
    CoursePiece* piece = spaceMsgList[size_t(nextterIndex)].get();
    if (piece && !piece->IsDestory()) {
      target = piece;
      return true;
    }
    // The following piece slides into this slot, so the index stays put.
    spaceMsgList.erase(spaceMsgList.begin() + nextterIndex);
  }
  target = nullptr;
  return false;
}

void GroundMgr::OnDestroy() {
  // The handler captures this component, so it must be removed before the component goes.
  if (subscribed_ && groundPostion) groundPostion->OnMapMoveBefor.Remove(moveSubscription_);
  subscribed_ = false;
}

}  // namespace KanGarooGame
