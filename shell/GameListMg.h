#pragma once
#include <cstdint>

#include "engine/base/Signal.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace dp {

/// Fills the home screen's list from the catalog, one entry per frame, in two columns.
class GameListMg : public eng::Component {
 public:
  static constexpr float kEntryWidth = 500, kEntryHeight = 440, kGap = 40;

  eng::Signal<> loadCallback;

  void Init();
  void Awake() override;
  void OnDisable() override;

 private:
  eng::Routine Fill();
  void Place(eng::Node* entry, int index, int count);
  uint64_t catalogSubscription_ = 0;
};

}  // namespace dp
