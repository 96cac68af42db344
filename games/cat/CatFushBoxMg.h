#pragma once
#include <array>
#include <string>

#include "engine/base/Object.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Component.h"

namespace eng {
class BoxCollider;
class Image;
}  // namespace eng

namespace CatGame {

/// One fish: a column that falls head first down its side's box. A cat under it eats it from
/// the bottom up; once it is finished or has fallen out of the box it leaves, scoring for its
/// side once.
class CatFushBoxMg : public eng::Component {
 public:
  bool isRed = true;
  eng::Ref<eng::Node> catFushBoxRt, bodyRt, headRt, tailRt;
  eng::Ref<eng::Image> headImg, bodyImg, tailImg;
  std::array<std::string, 3> sprListRed, sprListBlue;  ///< head, body, tail
  eng::Ref<eng::BoxCollider> box2d;
  int defultHeight = 100;  ///< the length it was made with
  int moveSpeed = 500;

  void Init(int height, bool red, int speed, eng::Vec2 point);
  void SetHeight(int height);
  /// A bite: everything below the mouth line is gone.
  void OnCatTrigger();
  void OnMove();
  /// The fish leaves and scores for its side (only the first time).
  void OnRemove();

  int Height() const { return height_; }
  float Y() const;
  bool Leaving() const { return leaving_; }

  void Update() override { OnMove(); }

 private:
  int height_ = 0;
  bool leaving_ = false;  ///< it left since its Init: it scored
};

}  // namespace CatGame
