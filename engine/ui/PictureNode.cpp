/*
 * Creates a node with an Image on it and forwards chained settings to the two. The builder keeps
 * plain pointers and deletes nothing, so the node outlives it.
 */
#include "engine/ui/PictureNode.h"

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"

namespace eng {

// node_ must stay declared before image_, whose initialiser uses it.
PictureNode::PictureNode(const std::string& name, Node* parent, const std::string& picture)
    : node_(Node::Create(name, parent)), image_(node_->AddComponent<Image>()) {
  image_->SetRaycastTarget(false);
  if (!picture.empty()) image_->SetPicture(picture);
}

PictureNode& PictureNode::Size(Vec2 size) {
  node_->SetSize(size);
  return *this;
}

PictureNode& PictureNode::At(Vec2 anchoredPosition) {
  node_->SetAnchoredPosition(anchoredPosition);
  return *this;
}

PictureNode& PictureNode::AtLocal(Vec2 localPosition) {
  node_->SetLocalPosition(localPosition);
  return *this;
}

PictureNode& PictureNode::Tint(Color c) {
  image_->SetColor(c);
  return *this;
}

PictureNode& PictureNode::TakesPointer(bool on) {
  image_->SetRaycastTarget(on);
  return *this;
}

}  // namespace eng
