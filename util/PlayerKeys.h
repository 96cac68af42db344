#pragma once

namespace dp {

/// The keys two people use at one keyboard: red on the left (W A S D, Space), blue on the
/// right (the arrow keys, Enter). Every minigame binds its actions to these; names are the
/// engine's lower-case key names.
struct SideKeys {
  const char* action;
  const char* up;
  const char* down;
  const char* left;
  const char* right;
};

namespace PlayerKeys {
inline constexpr SideKeys Red{"space", "w", "s", "a", "d"};
inline constexpr SideKeys Blue{"return", "up", "down", "left", "right"};
inline constexpr const SideKeys& For(bool red) { return red ? Red : Blue; }

/// The side's action key went down this frame.
bool ActionDown(bool red);
/// The side's action key is held.
bool ActionHeld(bool red);
/// The side's direction keys as a vector (x right, y up), each component -1, 0 or 1.
struct Direction { int x = 0, y = 0; };
Direction Arrows(bool red);
}  // namespace PlayerKeys

}  // namespace dp
