#pragma once
#include <string>

#include "engine/base/Color.h"
#include "engine/base/Vec2.h"

namespace eng {

class Node;
class Image;

/// Builds the most common node of a scene made in code: a picture of the asset registry in a
/// rectangle of its own, which lets pointers pass through to what is under it (art, not a
/// control). The node is anchored at its parent's centre with its pivot in the middle and
/// starts at the parent's pivot; the setters return the builder, and it turns into the Image
/// it made.
///
///     Image* ball = PictureNode("Ball", box, kBallPicture).Size({80, 80});
///     Node* wheel = PictureNode("Wheel", field, kWheelPicture).Size(600).AtLocal({0, 900}).node();
///
/// Without a picture the Image stays a plain rectangle in its colour, to be shaped by the
/// caller; a path that names no picture draws nothing (and is logged by the registry).
class PictureNode {
 public:
  PictureNode(const std::string& name, Node* parent, const std::string& picture = "");

  PictureNode& Size(Vec2 size);
  PictureNode& Size(float side) { return Size({side, side}); }
  /// Position relative to the parent's anchor point (its centre), as UiBuild places widgets.
  PictureNode& At(Vec2 anchoredPosition);
  /// Position in the parent's local space, for art placed around a pivot.
  PictureNode& AtLocal(Vec2 localPosition);
  PictureNode& Tint(Color c);
  /// Let the picture take pointers (it is off by default).
  PictureNode& TakesPointer(bool on = true);

  Image* image() const { return image_; }
  Node* node() const { return node_; }
  operator Image*() const { return image_; }

 private:
  Node* node_;
  Image* image_;
};

}  // namespace eng
