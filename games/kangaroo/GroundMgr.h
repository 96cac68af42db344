#pragma once
#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "engine/scene/Component.h"
#include "games/kangaroo/ISpaceMsg.h"

namespace eng {
class Node;
}

namespace KanGarooGame {

class CoursePiece;
class GoundData;
class GroundItem;
class GroundPosition;

/// One side's strip of ground pieces and gaps: laid from the course data ahead of the pair,
/// dropped behind it, and walked by the computer nearest first.
class GroundMgr : public eng::Component, public INext<ISpaceMsg*> {
 public:
  eng::Ref<GroundPosition> groundPostion;
  eng::Ref<eng::Node> selfGround;   ///< the parent of the pieces
  eng::Ref<eng::Node> sideFrame;    ///< the side's frame, where "world" x is read
  std::string templateObj;          ///< the template of a ground piece
  std::string templateSpace;        ///< the template of a gap
  bool isRed = true;
  float lastXPos = 0;               ///< the strip's far edge in size units; 0 before the first piece
  eng::Ref<GroundItem> lastCreateItem;
  GoundData* goundData = nullptr;   ///< owned by the minigame, which outlives its strips
  /// Every piece laid, nearest first; emptied handles are pruned by the walk.
  std::vector<eng::Ref<CoursePiece>> spaceMsgList;
  int countMsg = 0;
  int nextterIndex = -1;

  void InitializeMap(bool redIs, GoundData* data);
  void CreateMap();
  /// Lays the next piece of the course; true while the strip still ends short of the range.
  bool CreateRandomMap();
  void CreateItem(eng::Node* parent, float width);
  void CreateSpace(eng::Node* parent, float width);
  /// Lays pieces ahead until the strip reaches the range again.
  void OnMapMoveBefor();

  void Reset() override { nextterIndex = -1; }
  bool Next(ISpaceMsg*& target) override;

  void OnDestroy() override;

 private:
  void Lay(CoursePiece* piece, float width);
  /// True while the last ground piece's far side is short of the range ahead.
  bool ShortOfRange() const;
  uint64_t moveSubscription_ = 0;
  bool subscribed_ = false;
};

}  // namespace KanGarooGame
