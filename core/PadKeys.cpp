#include "core/PadKeys.h"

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
constexpr SideKeys kMenuKeys{kConfirm, "up", "down", "left", "right"};

void AddKeys(const eng::Gamepad& pad, const SideKeys& keys, std::vector<std::string>& out) {
  const float x = pad.GetAxis(PadAxis::LeftX), y = pad.GetAxis(PadAxis::LeftY);
  if (pad.GetButton(PadButton::DpadUp) || y > PadKeys::kDeadZone) out.push_back(keys.up);
  if (pad.GetButton(PadButton::DpadDown) || y < -PadKeys::kDeadZone) out.push_back(keys.down);
  if (pad.GetButton(PadButton::DpadLeft) || x < -PadKeys::kDeadZone) out.push_back(keys.left);
  if (pad.GetButton(PadButton::DpadRight) || x > PadKeys::kDeadZone) out.push_back(keys.right);
  if (pad.GetButton(PadButton::South)) out.push_back(keys.action);
  if (pad.GetButton(PadButton::East)) out.push_back(kBack);
}
}  // namespace

bool PadKeys::Swapped() { return LocalStorageUtil::GetBool(LocalStorageKey::PadSwap); }

void PadKeys::SetSwapped(bool swapped) { LocalStorageUtil::SetBool(LocalStorageKey::PadSwap, swapped); }

std::optional<bool> PadKeys::SlotPlaysRed(int slot, bool swapped) {
  if (slot != 1 && slot != 2) return std::nullopt;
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
  input.SetPadKeyMap([](const eng::Gamepad& pad) { return KeysFor(pad, CurrentMode(), Swapped()); });
}

}  // namespace dp
