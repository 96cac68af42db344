/*
 * Draws a row of tournament slot markers and colours them from the states held by MatchMg. Start
 * creates the nodes and then calls Refresh, which can be called again whenever the states change.
 */
#include "shell/MatchInfoList.h"

#include <string>

#include "core/MatchMg.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuild.h"

namespace dp {
namespace {
constexpr float kMarker = 120, kGap = 36;
}

void MatchInfoList::Start() {
  for (int i = 0; i < MatchMg::MATCHNUM; ++i) {
    // Centres five markers on a pitch of 120 + 36 = 156: x runs -312, -156, 0, 156, 312.
    float x = (float(i) - 2) * (kMarker + kGap);
    eng::Node* slot = eng::UiBuild::MakeNode("Ico" + std::to_string(i), node(), {x, 0}, {kMarker, kMarker});
    eng::UiBuild::MakeImage("Mark", slot, {0, 0}, {kMarker, kMarker})->SetRaycastTarget(false);
    IcoArr.push_back(slot);
  }
  Refresh();
}

void MatchInfoList::Refresh() {
  auto& m = MatchMg::Instance();
  std::string states;
  // Stops at the shorter of the two arrays, so missing states leave the remaining markers as they
  // are.
  for (size_t i = 0; i < IcoArr.size() && i < m.GameMatchTypeArr.size(); ++i) {
    EMatchState s = m.GameMatchTypeArr[i];
    const char* picture = s == EMatchState::Blue ? "Home/pk_y3" : s == EMatchState::Red ? "Home/pk_y2" : "Home/pk_y1";
    if (IcoArr[i] && IcoArr[i]->childCount() > 0)
      if (auto* img = IcoArr[i]->child(0)->GetComponent<eng::Image>()) img->SetPicture(picture);
    states += (i ? "," : "") + std::to_string(int(s));
  }
  eng::Log::Info("tournament slots " + states);
}

}  // namespace dp
