#pragma once
#include <string>

#include "engine/base/Vec2.h"

namespace eng {
class Joystick;
class Node;
}  // namespace eng

namespace dp {

/// How a side's stick looks: the hint picture where a thumb rests best, and the stick's size.
struct SideStickLook {
  std::string hint;      ///< a picture path, drawn in the side's light colour
  eng::Vec2 hintAt;      ///< red's hint from the screen's centre; blue's is its mirror
  float hintSize = 230;
  float radius = 110;    ///< how far the knob travels
  float knobRadius = 50;
};

/// A side's floating stick for the joystick games: its zone is the side's whole half of the
/// screen (red's the bottom, blue's the top), the stick appears under the finger that goes
/// down there and follows only that finger. The group is named "RedStick" or "BlueStick"
/// (switch it off when the computer plays that side), the stick "Joystick", the hint
/// "StickHint", which in a two-person game blue reads from across the device.
eng::Joystick* SideStick(eng::Node* parent, bool red, bool facesAcross, const SideStickLook& look);

}  // namespace dp
