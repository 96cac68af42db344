#include "engine/input/Gamepad.h"

namespace eng {
namespace {
constexpr const char* kButtonNames[kPadButtons] = {"south",  "east",   "west",    "north", "dpup",
                                                   "dpdown", "dpleft", "dpright", "start", "back"};
constexpr const char* kAxisNames[kPadAxes] = {"leftx", "lefty", "rightx", "righty"};

template <class E, size_t N>
bool FromName(const char* const (&names)[N], const std::string& name, E& out) {
  for (size_t i = 0; i < N; ++i)
    if (name == names[i]) {
      out = E(i);
      return true;
    }
  return false;
}
}  // namespace

const char* PadButtonName(PadButton b) { return b < PadButton::Count ? kButtonNames[int(b)] : ""; }
const char* PadAxisName(PadAxis a) { return a < PadAxis::Count ? kAxisNames[int(a)] : ""; }

bool PadButtonFromName(const std::string& name, PadButton& out) { return FromName(kButtonNames, name, out); }
bool PadAxisFromName(const std::string& name, PadAxis& out) { return FromName(kAxisNames, name, out); }

}  // namespace eng
