/*
 * Copies the player's stored switches into the shared instance, applies the frame-rate cap, and
 * turns the platform's network state into a flag.
 */
#include "catalog/ConfigData.h"

#include "catalog/LocalStorageUtil.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"

namespace dp {

void ConfigData::Init() {
  auto& c = Instance();
  c.NoNetWork = false;
  // An absent key reads false, so each of these lines leaves the default in place unless the
  // player has stored a change.
  if (LocalStorageUtil::GetBool(LocalStorageKey::OldUser)) c.IsOldUser = true;
  if (LocalStorageUtil::GetBool(LocalStorageKey::SOUNDKEY)) c.IsSound = false;
  if (LocalStorageUtil::GetBool(LocalStorageKey::SHAKEKEY)) c.IsShake = false;
  auto& time = eng::Engine::Get().time();
  if (!LocalStorageUtil::GetBool(LocalStorageKey::CloseFPS)) {
    time.SetTargetFrameRate(60);
  } else {
    c.IsFps = false;
    time.SetTargetFrameRate(30);
  }
}

// The answer is also kept in NoNetWork, so later readers can use the last check without asking the
// platform again.
bool ConfigData::OnNetWork() {
  auto& c = Instance();
  switch (eng::Engine::Get().platform().NetworkReachability()) {
    case eng::Reachability::NotReachable:
      eng::Log::Info("no network connection");
      c.NoNetWork = true;
      break;
    case eng::Reachability::ViaCarrier:
      eng::Log::Info("network through the mobile carrier");
      c.NoNetWork = false;
      break;
    case eng::Reachability::ViaLocalArea:
      eng::Log::Info("network through a local network");
      c.NoNetWork = false;
      break;
  }
  return c.NoNetWork;
}

}  // namespace dp
