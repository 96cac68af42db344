#pragma once
#include <optional>

struct SDL_Window;
union SDL_Event;

namespace eng {
class KeyValueStore;
}

namespace app {

struct WindowRect {
  int x = 0, y = 0, w = 0, h = 0;
  bool operator==(const WindowRect&) const = default;
};

/// The window on the desktop: where it opens (the store's last place, else centred), kept
/// within the display's usable area, fullscreen on F11 or Alt+Enter, and its place and size
/// written back to the store when the run ends.
class WindowPlacement {
 public:
  /// The largest part of wanted that fits usable, moved inside it when it would stick out.
  static WindowRect Fit(WindowRect wanted, WindowRect usable);
  /// The stored place and size; none when the store holds no sound, positive size.
  static std::optional<WindowRect> Stored(const eng::KeyValueStore& store);
  static void Store(eng::KeyValueStore& store, WindowRect r);

  /// Sizes and places the window before it is first shown. A size given on the command line
  /// wins over the stored one.
  static void Restore(SDL_Window* window, const eng::KeyValueStore& store, bool sizeGiven);
  /// Remembers the window's place and size, unless it is fullscreen.
  static void Remember(SDL_Window* window, eng::KeyValueStore& store);
  /// True when the key event toggled fullscreen, which the game then does not see.
  static bool HandleKey(SDL_Window* window, const SDL_Event& ev);
};

}  // namespace app
