#pragma once
#include <functional>
#include <string>

#include "engine/base/Object.h"
#include "engine/scene/Component.h"

namespace eng {
class Animator;
class Image;
}  // namespace eng

namespace FlopGame {

/// The card's picture: swaps between the back and the face when the flip animation says so,
/// and reports the end of each flip.
class FlopCardAniMg : public eng::Component {
 public:
  eng::Ref<eng::Image> sprRender;
  eng::Ref<eng::Animator> animator;
  std::string spr;         ///< the face picture
  std::string defaultSpr;  ///< the back picture
  std::function<void()> AniEndCallback;

  void Awake() override;

  void OnChangeCar() { ShowFace(); }
  void OnClose() { ShowFace(); }
  void OnCloseChangeCar();
  void OnAniEnd();

 private:
  void ShowFace();
  void OnEvent(const std::string& name);
};

}  // namespace FlopGame
