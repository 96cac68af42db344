/*
 * Assembles widgets from nodes and components in code. The compound builders start from MakeImage,
 * add their widget to the image's own node and hang the parts below it. Parts are linked to the
 * widget last, once they are laid out, because linking a slider's or toggle's parts applies its
 * current value to them.
 */
#include "engine/ui/UiBuild.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace eng::UiBuild {

Node* MakeNode(const std::string& name, Node* parent, Vec2 pos, Vec2 size) {
  Node* n = Node::Create(name, parent);
  n->SetSizeDelta(size);
  n->SetAnchoredPosition(pos);
  return n;
}

Node* MakeStretched(const std::string& name, Node* parent) {
  Node* n = Node::Create(name, parent);
  n->Stretch();
  return n;
}

Image* MakeImage(const std::string& name, Node* parent, Vec2 pos, Vec2 size, Color color) {
  Image* img = MakeNode(name, parent, pos, size)->AddComponent<Image>();
  img->SetColor(color);
  return img;
}

Text* MakeText(const std::string& name, Node* parent, Vec2 pos, Vec2 size, const std::string& text, float fontSize,
               Color color) {
  Text* t = MakeNode(name, parent, pos, size)->AddComponent<Text>(text);
  t->SetFontSize(fontSize);
  t->SetColor(color);
  return t;
}

Button* MakeButton(const std::string& name, Node* parent, Vec2 pos, Vec2 size, Color color, const std::string& label,
                   float fontSize, Color labelColor) {
  Image* img = MakeImage(name, parent, pos, size, color);
  Button* b = img->node()->AddComponent<Button>();
  // An empty label makes no child at all, so there is no "Text" node to look up later.
  if (!label.empty()) {
    Text* t = MakeStretched("Text", img->node())->AddComponent<Text>(label);
    t->SetFontSize(fontSize);
    t->SetColor(labelColor);
  }
  return b;
}

Slider* MakeSlider(const std::string& name, Node* parent, Vec2 pos, Vec2 size, Color track, Color fill,
                   Color handle) {
  Image* trackImg = MakeImage(name, parent, pos, size, track);
  trackImg->SetRoundRect(size.y * 0.5f);
  Node* n = trackImg->node();
  Node* fillNode = MakeStretched("Fill", n);
  Image* fillImg = fillNode->AddComponent<Image>();
  fillImg->SetColor(fill);
  fillImg->SetRoundRect(size.y * 0.5f);
  // The fill takes no pointers itself, which leaves a press there to the track image.
  fillImg->SetRaycastTarget(false);
  Node* handleNode = Node::Create("Handle", n);
  // The anchors span the track's height but no width, so the size delta is the whole width and
  // only the extra height. A track 50 high gives 80 by 50 + 30 = 80, a circle. The slider later
  // moves just the x anchors.
  handleNode->SetAnchors({0, 0}, {0, 1});
  handleNode->SetSizeDelta({size.y * 1.6f, size.y * 0.6f});
  handleNode->SetAnchoredPosition({0, 0});
  Image* handleImg = handleNode->AddComponent<Image>();
  handleImg->SetEllipse();
  handleImg->SetColor(handle);
  Slider* s = n->AddComponent<Slider>();
  // Linking places the parts at once: at the starting value 0 the fill's anchors close up at the
  // left end.
  s->SetFillRect(fillNode);
  s->SetHandleRect(handleNode);
  return s;
}

Toggle* MakeToggle(const std::string& name, Node* parent, Vec2 pos, Vec2 size, Color box, Color check) {
  Image* boxImg = MakeImage(name, parent, pos, size, box);
  boxImg->SetRoundRect(size.y * 0.2f);
  Image* mark = MakeImage("Checkmark", boxImg->node(), {0, 0}, size * 0.6f, check);
  // 0.12 of the box is 0.2 of a mark 0.6 its size, so on a square box both have equally round
  // corners.
  mark->SetRoundRect(size.y * 0.12f);
  mark->SetRaycastTarget(false);
  Toggle* t = boxImg->node()->AddComponent<Toggle>();
  // A new toggle is off, so this hides the checkmark right away.
  t->SetCheckmark(mark->node());
  return t;
}

ScrollView* MakeScrollView(const std::string& name, Node* parent, Vec2 pos, Vec2 size, float contentHeight,
                           Color background) {
  Image* view = MakeImage(name, parent, pos, size, background);
  Node* content = Node::Create("Content", view->node());
  // Anchored along the view's top edge: the width follows the view, while the size delta's y is
  // the full content height. With the pivot at the top, position 0 lines up the top edges and a
  // greater height grows downwards.
  content->SetAnchors({0, 1}, {1, 1});
  content->SetPivot({0.5f, 1});
  content->SetSizeDelta({0, contentHeight});
  content->SetAnchoredPosition({0, 0});
  // A new ScrollView scrolls vertically only, which suits content exactly as wide as the view.
  ScrollView* sv = view->node()->AddComponent<ScrollView>();
  sv->SetContent(content);
  return sv;
}

Joystick* MakeJoystick(const std::string& name, Node* parent, Vec2 pos, Vec2 zoneSize, JoystickKind kind) {
  Joystick* j = MakeNode(name, parent, pos, zoneSize)->AddComponent<Joystick>();
  j->SetKind(kind);
  return j;
}

}  // namespace eng::UiBuild
