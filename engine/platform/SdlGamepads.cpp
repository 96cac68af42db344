/*
 * Turns SDL's controller events into the engine's pad events and queues them on the input. Handle
 * takes one event at a time, translates it through ButtonOf or AxisOf and reports whether it was a
 * controller event, even if nothing was queued. The map of open pads is keyed by instance id and
 * owns the SDL handles from the added event until removal or destruction.
 */
#include "engine/platform/SdlGamepads.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "engine/base/Log.h"
#include "engine/input/Input.h"

namespace eng {
namespace {
// Leaves out untouched and returns false for buttons without a counterpart here, such as the
// shoulders.
bool ButtonOf(Uint8 sdl, PadButton& out) {
  switch (sdl) {
    case SDL_CONTROLLER_BUTTON_A: out = PadButton::South; return true;
    case SDL_CONTROLLER_BUTTON_B: out = PadButton::East; return true;
    case SDL_CONTROLLER_BUTTON_X: out = PadButton::West; return true;
    case SDL_CONTROLLER_BUTTON_Y: out = PadButton::North; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: out = PadButton::DpadUp; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: out = PadButton::DpadDown; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: out = PadButton::DpadLeft; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: out = PadButton::DpadRight; return true;
    case SDL_CONTROLLER_BUTTON_START: out = PadButton::Start; return true;
    case SDL_CONTROLLER_BUTTON_BACK: out = PadButton::Back; return true;
    default: return false;
  }
}

// The sign is set before the switch, so it is valid even when the axis, a trigger for example, is
// not mapped.
bool AxisOf(Uint8 sdl, PadAxis& out, float& sign) {
  sign = 1;
  switch (sdl) {
    case SDL_CONTROLLER_AXIS_LEFTX: out = PadAxis::LeftX; return true;
    case SDL_CONTROLLER_AXIS_RIGHTX: out = PadAxis::RightX; return true;
    // SDL counts y downwards; ours points up, as a stick pushed away from the player does.
    case SDL_CONTROLLER_AXIS_LEFTY: out = PadAxis::LeftY, sign = -1; return true;
    case SDL_CONTROLLER_AXIS_RIGHTY: out = PadAxis::RightY, sign = -1; return true;
    default: return false;
  }
}
}  // namespace

SdlGamepads::SdlGamepads() {
  ok_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  if (!ok_) Log::Warning(std::string("no game controllers: ") + SDL_GetError());
}

SdlGamepads::~SdlGamepads() {
  // The pads must be closed while the subsystem is still up. It is quit only if its start
  // succeeded, because SDL counts the two against each other.
  for (auto& [id, pad] : open_) SDL_GameControllerClose(pad);
  if (ok_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool SdlGamepads::Handle(const SDL_Event& ev, Input& input) {
  PadEvent e;
  switch (ev.type) {
    case SDL_CONTROLLERDEVICEADDED: {
      // In the added event, which is a device index; in the other events it is the instance id.
      // The id is therefore asked from the opened pad, so that later events find it.
      SDL_GameController* pad = SDL_GameControllerOpen(ev.cdevice.which);
      if (!pad) {
        Log::Warning(std::string("cannot open a game controller: ") + SDL_GetError());
        return true;
      }
      const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
      // SDL announces the pads present at start-up once more; each is opened once.
      if (!open_.emplace(id, pad).second) {
        // SDL counts openings of the same pad, so this undoes only the second one and the stored
        // handle stays valid.
        SDL_GameControllerClose(pad);
        return true;
      }
      e.kind = PadEvent::Connect;
      e.device = id;
      break;
    }
    case SDL_CONTROLLERDEVICEREMOVED: {
      auto it = open_.find(ev.cdevice.which);
      // A pad that could not be opened was never announced to the input, so its removal is not
      // either.
      if (it == open_.end()) return true;
      SDL_GameControllerClose(it->second);
      open_.erase(it);
      e.kind = PadEvent::Disconnect;
      e.device = ev.cdevice.which;
      break;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (!ButtonOf(ev.cbutton.button, e.button)) return true;
      e.kind = PadEvent::Button;
      e.device = ev.cbutton.which;
      e.down = ev.type == SDL_CONTROLLERBUTTONDOWN;
      break;
    case SDL_CONTROLLERAXISMOTION: {
      float sign = 1;
      if (!AxisOf(ev.caxis.axis, e.axis, sign)) return true;
      e.kind = PadEvent::Axis;
      e.device = ev.caxis.which;
      // The raw range is lopsided: -32768 / 32767 falls just below -1 and is clamped. For a y axis
      // the sign then makes it exactly 1, fully up.
      e.value = sign * std::clamp(float(ev.caxis.value) / 32767.f, -1.f, 1.f);
      break;
    }
    default: return false;
  }
  input.QueuePad(e);
  return true;
}

}  // namespace eng
