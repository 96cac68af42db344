#pragma once
#include <string>

#include "engine/base/Color.h"
#include "engine/base/Vec2.h"
#include "engine/ui/Joystick.h"

namespace eng {

class Node;
class Image;
class Text;
class Button;
class Slider;
class Toggle;
class ScrollView;

/// One-call builders for screens made in code. Each makes a node named `name` under `parent`,
/// anchored at the parent's centre with its pivot in the middle, at `pos` (anchored position)
/// with `size`, and puts the widget on it. Change anchors or pivot afterwards where a layout
/// needs it. Child nodes get the names given below, so scripts reach them with `tap @NAME`.
namespace UiBuild {

Node* MakeNode(const std::string& name, Node* parent, Vec2 pos, Vec2 size);
/// A node stretched over the whole parent rectangle.
Node* MakeStretched(const std::string& name, Node* parent);
Image* MakeImage(const std::string& name, Node* parent, Vec2 pos, Vec2 size, Color color = Color::White());
Text* MakeText(const std::string& name, Node* parent, Vec2 pos, Vec2 size, const std::string& text,
               float fontSize = 48, Color color = Color::White());
/// A rectangle image with a button; with a label, a stretched child "Text" shows it.
Button* MakeButton(const std::string& name, Node* parent, Vec2 pos, Vec2 size, Color color,
                   const std::string& label = "", float fontSize = 48, Color labelColor = Color::Black());
/// A track image with children "Fill" (stretched to the value) and "Handle" (a circle at it).
Slider* MakeSlider(const std::string& name, Node* parent, Vec2 pos, Vec2 size, Color track, Color fill,
                   Color handle = Color::White());
/// A box image with a child "Checkmark" shown while on.
Toggle* MakeToggle(const std::string& name, Node* parent, Vec2 pos, Vec2 size, Color box, Color check);
/// A viewport with a child "Content" of that height, stretched across and resting at the top.
ScrollView* MakeScrollView(const std::string& name, Node* parent, Vec2 pos, Vec2 size, float contentHeight,
                           Color background = Color::Clear());
/// A stick whose zone is the node's rectangle.
Joystick* MakeJoystick(const std::string& name, Node* parent, Vec2 pos, Vec2 zoneSize,
                       JoystickKind kind = JoystickKind::Fixed);

}  // namespace UiBuild
}  // namespace eng
