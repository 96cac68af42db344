/*
 * Writes one side's number of won slots and, if that side is ahead, shows its badge and enlarges
 * the node.
 */
#include "shell/PkResultRole.h"

#include "core/MatchMg.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

namespace dp {

void PkResultRole::Start() {
  if (WinIcoGo) WinIcoGo->SetActive(false);
  node()->SetLocalScale(1.f);
  auto& m = MatchMg::Instance();
  redWinNum = m.Count(EMatchState::Red);
  blueWinNum = m.Count(EMatchState::Blue);
  if (numTxt) numTxt->SetText(std::to_string(IsRed ? redWinNum : blueWinNum));
  // Strictly more is needed, so at 2 to 2 neither side wears the badge.
  bool leads = IsRed ? redWinNum > blueWinNum : blueWinNum > redWinNum;
  if (!leads) return;
  if (WinIcoGo) WinIcoGo->SetActive(true);
  auto seq = eng::tween::NewSequence(node());
  // Grows to 1.2, then settles at 1.1 and stays there.
  seq->Append(eng::tween::Scale(node(), 1.2f, 0.5f));
  seq->Append(eng::tween::Scale(node(), 1.1f, 0.5f));
}

}  // namespace dp
