/*
 * Translates a gamepad's state into keyboard key names whenever the input asks for them. The
 * mapping set by Install gets the mode from CurrentMode, lets the latch blank whatever has been
 * held since before a mode change, and has KeysFor pick a side's keys or the menu keys. AddKeys
 * then turns buttons and the left stick into names. Only the latch remembers anything between
 * reads; the swap setting is looked up each time, so a change takes effect on the next read.
 */
#include "core/PadKeys.h"

#include <cmath>
#include <memory>
#include <unordered_map>

#include "catalog/LocalStorageUtil.h"
#include "core/GameBoxMg.h"
#include "core/GameMg.h"
#include "engine/input/Input.h"
#include "util/PlayerKeys.h"

namespace dp {
namespace {
using eng::PadAxis;
using eng::PadButton;

constexpr const char* kBack = "escape";
constexpr const char* kConfirm = "return";
// The action key comes first, then up, down, left and right.
constexpr SideKeys kMenuKeys{kConfirm, "up", "down", "left", "right"};

// Stick and d-pad share one test per direction, so using both at once still adds the key once.
// Positive y is up. A stick at x 0.7 and y -0.7 passes 0.4 on both axes and gives down and right.
void AddKeys(const eng::Gamepad& pad, const SideKeys& keys, std::vector<std::string>& out) {
  const float x = pad.GetAxis(PadAxis::LeftX), y = pad.GetAxis(PadAxis::LeftY);
  if (pad.GetButton(PadButton::DpadUp) || y > PadKeys::kDeadZone) out.push_back(keys.up);
  if (pad.GetButton(PadButton::DpadDown) || y < -PadKeys::kDeadZone) out.push_back(keys.down);
  if (pad.GetButton(PadButton::DpadLeft) || x < -PadKeys::kDeadZone) out.push_back(keys.left);
  if (pad.GetButton(PadButton::DpadRight) || x > PadKeys::kDeadZone) out.push_back(keys.right);
  if (pad.GetButton(PadButton::South)) out.push_back(keys.action);
  if (pad.GetButton(PadButton::East)) out.push_back(kBack);
}

// Uses the same threshold as AddKeys, so the stick counts as let go exactly when it would press no
// direction.
bool StickPushed(const eng::Gamepad& pad) {
  return std::abs(pad.GetAxis(PadAxis::LeftX)) > PadKeys::kDeadZone || std::abs(pad.GetAxis(PadAxis::LeftY)) > PadKeys::kDeadZone;
}

/// What each pad held when the keys changed meaning (a game loaded or was left). Those
/// buttons and the stick count only once let go: a fire button held while leaving a game must
/// not become Enter on the home screen, nor Enter held into a game its action key.
class Latch {
 public:
  eng::Gamepad Filter(const eng::Gamepad& pad, PadKeys::Mode mode) {
    // A pad seen for the first time has nothing stale, so its buttons count at once.
    auto [it, fresh] = pads_.try_emplace(pad.device, Stale{mode, {}, false});
    Stale& s = it->second;
    // The snapshot comes from the unfiltered pad, so a button that was already being hidden is
    // caught again if it is still down.
    if (!fresh && s.mode != mode) s = {mode, pad.held, StickPushed(pad)};
    eng::Gamepad out = pad;
    for (size_t b = 0; b < out.held.size(); ++b) {
      // A mark can only clear here: one read with the button up removes it, and the next press
      // gets through.
      s.buttons[b] = s.buttons[b] && pad.held[b];
      if (s.buttons[b]) out.held[b] = false;
    }
    s.stick = s.stick && StickPushed(pad);
    if (s.stick) out.axes[size_t(PadAxis::LeftX)] = out.axes[size_t(PadAxis::LeftY)] = 0;
    return out;
  }

 private:
  struct Stale {
    PadKeys::Mode mode;
    std::array<bool, eng::kPadButtons> buttons;
    bool stick;
  };
  std::unordered_map<int, Stale> pads_;  ///< by device
};
}  // namespace

bool PadKeys::Swapped() { return LocalStorageUtil::GetBool(LocalStorageKey::PadSwap); }

void PadKeys::SetSwapped(bool swapped) { LocalStorageUtil::SetBool(LocalStorageKey::PadSwap, swapped); }

std::optional<bool> PadKeys::SlotPlaysRed(int slot, bool swapped) {
  if (slot != 1 && slot != 2) return std::nullopt;
  // Slot 1 gives true != false, red, without the swap and true != true, blue, with it.
  return (slot == 1) != swapped;
}

std::vector<std::string> PadKeys::KeysFor(const eng::Gamepad& pad, Mode mode, bool swapped) {
  std::vector<std::string> keys;
  if (mode == Mode::Menus) {
    AddKeys(pad, kMenuKeys, keys);
    return keys;
  }
  const std::optional<bool> red = SlotPlaysRed(pad.slot, swapped);
  if (!red || (!*red && mode == Mode::GameVsComputer)) return keys;
  AddKeys(pad, PlayerKeys::For(*red), keys);
  return keys;
}

PadKeys::Mode PadKeys::CurrentMode() {
  const GameBoxMg* host = GameBoxMg::Instance();
  if (!host || !host->CurrentGame()) return Mode::Menus;
  return GameMg::Instance().VsAI() ? Mode::GameVsComputer : Mode::Game;
}

void PadKeys::Install(eng::Input& input) {
  // Copies of this callable share the one latch, and so its memory of every pad. The mode is read
  // once, so the filter and the key choice agree.
  input.SetPadKeyMap([latch = std::make_shared<Latch>()](const eng::Gamepad& pad) {
    const Mode mode = CurrentMode();
    return KeysFor(latch->Filter(pad, mode), mode, Swapped());
  });
}

}  // namespace dp
