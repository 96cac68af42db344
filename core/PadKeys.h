#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/input/Gamepad.h"

namespace eng {
class Input;
}

namespace dp {

/// What the pads mean to the game, as keys of the keyboard, so every minigame and screen that
/// reads keys plays from a pad without knowing pads exist.
/// - In a minigame: the first pad plays red and the second blue, or the reverse when the
///   settings box says so. The stick (past its dead zone) and the d-pad press the side's
///   direction keys, south its action key, east "escape" (leaves the game, as the exit control
///   does). Against the computer blue's pad does nothing; a third pad does nothing.
/// - In the menus (no minigame loaded) every pad moves with "up" "down" "left" "right",
///   confirms with "return" and goes back with "escape".
/// What a pad holds when the meaning changes (a game loads or is left) counts again only once
/// it has been let go.
class PadKeys {
 public:
  enum class Mode { Menus, Game, GameVsComputer };
  /// How far a stick must be pushed before it counts as a direction.
  static constexpr float kDeadZone = 0.4f;

  /// True when the first pad plays blue and the second red (stored, "Game_PadSwap").
  static bool Swapped();
  static void SetSwapped(bool swapped);
  /// The side a pad's slot plays (true = red), or none for a third pad and later.
  static std::optional<bool> SlotPlaysRed(int slot, bool swapped);
  /// The keys the pad holds now in that mode.
  static std::vector<std::string> KeysFor(const eng::Gamepad& pad, Mode mode, bool swapped);
  /// Menus while no minigame is loaded, else a game against a person or the computer.
  static Mode CurrentMode();
  /// Makes the input read every pad through this mapping from now on, with the latch above.
  static void Install(eng::Input& input);
};

}  // namespace dp
