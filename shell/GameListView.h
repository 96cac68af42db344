#pragma once
#include "shell/ViewBase.h"

namespace eng {
class Resources;
}

namespace dp {

/// A plain list of the playable games, shown as the main scene's home view until the full
/// home screen replaces it. Each entry is named after its game: its left part starts a game
/// against the computer, its "2P" part a game for two.
class GameListView : public ViewBase {
 public:
  static void RegisterTemplate(eng::Resources& resources);

 protected:
  void InitData() override {}
  void InitView() override;

 private:
  void Fill();
  uint64_t catalogSubscription_ = 0;
  void OnDestroy() override;
};

}  // namespace dp
