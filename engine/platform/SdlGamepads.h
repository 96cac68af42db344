#pragma once
#include <cstdint>
#include <map>

union SDL_Event;
struct _SDL_GameController;

namespace eng {

class Input;

/// The window's game controllers through SDL: opens each pad as it is plugged in (also those
/// already there at start-up), closes it when it leaves, and passes its buttons and sticks to
/// the input as pad events with SDL's instance id as the device.
class SdlGamepads {
 public:
  SdlGamepads();
  ~SdlGamepads();
  SdlGamepads(const SdlGamepads&) = delete;
  SdlGamepads& operator=(const SdlGamepads&) = delete;

  /// False when SDL has no controller support here; the game then plays without pads.
  bool ok() const { return ok_; }
  /// Handles a controller event; false when the event is something else.
  bool Handle(const SDL_Event& ev, Input& input);

 private:
  bool ok_ = false;
  std::map<int32_t, _SDL_GameController*> open_;  ///< by instance id
};

}  // namespace eng
