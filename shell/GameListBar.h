#pragma once
#include "engine/input/PointerEvents.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace eng {
class ScrollView;
}

namespace dp {

class GameListMg;

/// The list's side scroll bar: it slides in while the player is on the list and out 3 s after,
/// and the list's scroll position is remembered across visits to the home screen.
class GameListBar : public eng::Component, public eng::IPointerEnterHandler, public eng::IPointerExitHandler {
 public:
  eng::Ref<eng::Node> barRt;
  eng::Ref<eng::Node> contentRt;
  eng::Ref<eng::ScrollView> scrollRect;
  eng::Ref<GameListMg> mGameListMg;
  bool isDown = false;
  eng::RoutineHandle CMoveBar;
  bool isStartGetPos = false;

  void GameLoadEnd();
  void Start() override;
  void Update() override;
  void OnPointerEnter(eng::PointerEventData&) override;
  void OnPointerExit(eng::PointerEventData&) override;

 private:
  eng::Routine Restore();
  eng::Routine SlideOut();
  void FollowScroll();
};

}  // namespace dp
