#pragma once
#include <cstdint>
#include <string>

#include "engine/scene/Component.h"
#include "games/music/MusicTypes.h"

namespace eng {
class Animator;
class Image;
}  // namespace eng

namespace MusicGame {

/// One falling tile of a road: a tap tile, or a hold tile with its bar. A tile that has been
/// taken off or has left the road is hidden and reused by the road's next tile.
class MusicSliderMg : public eng::Component {
 public:
  eng::Ref<eng::Node> sliderRt;  ///< the tile; its y is its bottom end in road units
  eng::Ref<eng::Node> xianRt;    ///< the hold bar
  int XianHeight = 0;
  EMusicSliderType SliderType = EMusicSliderType::normal;
  bool isRed = true;
  eng::Ref<eng::Image> diImg, xianImg;
  eng::Ref<eng::Animator> xianAnimator;  ///< the bar's glow while it is held
  std::string diSprRed, xianSprRed, diSprBlue, xianSprBlue;

  void Init(bool red, EMusicSliderType type, int height);
  void SetState(bool isShow);
  bool IsShown() const;

  /// The bottom end.
  float GetPointStartY() const;
  /// The end a release is judged by: the bottom of a tap tile, the top of a hold tile.
  float GetPointY() const;
  /// Changes with every Init, so a press can tell its tile from a later one in the same object.
  uint32_t Turn() const { return turn_; }
  /// The bar glows while a finger holds the tile.
  void SetHeld(bool held);

  void Update() override;

 private:
  uint32_t turn_ = 0;
};

}  // namespace MusicGame
