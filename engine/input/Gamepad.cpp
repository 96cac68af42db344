/*
 * Translates pad buttons and axes to their script names by table index, and back by a linear
 * search of the same tables.
 */
#include "engine/input/Gamepad.h"

namespace eng {
namespace {
// The order must match PadButton, whose value is the index: DpadUp is 4, so "dpup" stands fifth.
constexpr const char* kButtonNames[kPadButtons] = {"south",  "east",   "west",    "north", "dpup",
                                                   "dpdown", "dpleft", "dpright", "start", "back"};
constexpr const char* kAxisNames[kPadAxes] = {"leftx", "lefty", "rightx", "righty"};
}  // namespace

const char* PadButtonName(PadButton b) { return b < PadButton::Count ? kButtonNames[int(b)] : ""; }
const char* PadAxisName(PadAxis a) { return a < PadAxis::Count ? kAxisNames[int(a)] : ""; }

// On false, out keeps its old value.
bool PadButtonFromName(const std::string& name, PadButton& out) {
  for (int i = 0; i < kPadButtons; ++i)
    if (name == kButtonNames[i]) {
      out = PadButton(i);
      return true;
    }
  return false;
}

bool PadAxisFromName(const std::string& name, PadAxis& out) {
  for (int i = 0; i < kPadAxes; ++i)
    if (name == kAxisNames[i]) {
      out = PadAxis(i);
      return true;
    }
  return false;
}

}  // namespace eng
