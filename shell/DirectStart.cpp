#include "shell/DirectStart.h"

#include "ads/AdDisplay.h"
#include "catalog/GameConfig.h"
#include "core/GameBoxMg.h"
#include "engine/base/Log.h"

namespace dp {

void DirectStart::Update() {
  auto* host = GameBoxMg::Instance();
  if (!host || !GameConfig::Instance().GameInfo) return;
  // The start-up ad may still be up as the main scene opens: the game waits until it is
  // closed, as it would behind the home screen.
  if (AdDisplay::Instance().fullScreen()) return;
  auto& gm = GameMg::Instance();
  gm.PkType = kind;
  gm.GameMode = mode;
  if (!GameConfig::Instance().GetGameInfoItem(game)) eng::Log::Error("no game named " + game);
  host->AddGame(game);
  Destroy();
}

}  // namespace dp
