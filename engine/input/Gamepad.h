#pragma once
#include <array>
#include <string>

namespace eng {

/// The buttons every game controller has, named by where they sit rather than by a maker's
/// letters: south is the bottom face button, east the right one.
enum class PadButton { South, East, West, North, DpadUp, DpadDown, DpadLeft, DpadRight, Start, Back, Count };
/// The two sticks, each from -1 to 1: x positive to the right, y positive pushed away from the
/// player (up), as headings are everywhere else.
enum class PadAxis { LeftX, LeftY, RightX, RightY, Count };

inline constexpr int kPadButtons = int(PadButton::Count);
inline constexpr int kPadAxes = int(PadAxis::Count);

/// The lower-case names scripts and logs use: "south", "dpup", "start"; "leftx", "righty".
const char* PadButtonName(PadButton b);
const char* PadAxisName(PadAxis a);
/// The button or axis of that name; false when there is none.
bool PadButtonFromName(const std::string& name, PadButton& out);
bool PadAxisFromName(const std::string& name, PadAxis& out);

/// What a backend reports about one device. `device` is the backend's own id for it; a
/// backend keeps its ids apart from other backends' (the window's are 0 and up).
struct PadEvent {
  enum Kind { Connect, Disconnect, Button, Axis } kind = Connect;
  int device = 0;
  PadButton button = PadButton::South;
  bool down = false;
  PadAxis axis = PadAxis::LeftX;
  float value = 0;
};

/// One connected pad as a frame sees it.
struct Gamepad {
  int device = 0;
  /// 1 for the first pad plugged in, 2 for the second... A pad keeps its number while it stays
  /// connected; one plugged in later takes the lowest number that is free.
  int slot = 0;
  std::array<bool, kPadButtons> held{}, pressed{}, released{};
  std::array<float, kPadAxes> axes{};

  bool GetButton(PadButton b) const { return held[size_t(b)]; }
  /// The button went down this frame; true also when it came up again within the frame.
  bool GetButtonDown(PadButton b) const { return pressed[size_t(b)]; }
  bool GetButtonUp(PadButton b) const { return released[size_t(b)]; }
  float GetAxis(PadAxis a) const { return axes[size_t(a)]; }
};

}  // namespace eng
