#pragma once
#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

namespace dp {

/// Sits on the game end dialog's left leaf: the end of its "leaf" animation calls PlayEnd,
/// which tells the dialog that the show is over.
class leafAniMg : public eng::Component {
 public:
  eng::Signal<> Callback;
  void PlayEnd() { Callback(); }
};

}  // namespace dp
