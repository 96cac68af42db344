/*
 * Deals a question's numbers to one side's buttons and turns that side's keys into taps on them.
 * Refresh also stores which side this is and whether the computer plays it, and the key polling in
 * Update reads both. A key press goes through OnTap just as a finger does, so the same lock
 * decides the race.
 */
#include "games/answer/AnswerResultBoxMg.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "games/answer/AnswerResultItemMg.h"
#include "util/PlayerKeys.h"

namespace AnswerGame {

void AnswerResultBoxMg::Refresh(const IAnswerResult& result, bool isRed, bool isAi) {
  isRed_ = isRed;
  isAi_ = isAi;
  for (size_t i = 0; i < mResultItemList.size() && i < result.resultArr.size(); ++i)
    if (auto* item = mResultItemList[i].get()) item->Init(int(i) == result.index, result.resultArr[i], isRed, isAi);
}

AnswerResultItemMg* AnswerResultBoxMg::First(bool correct) const {
  for (auto& item : mResultItemList)
    if (item && item->isCorrect == correct) return item.get();
  return nullptr;
}

AnswerResultItemMg* AnswerResultBoxMg::FromScreenLeft(int place) const {
  std::vector<AnswerResultItemMg*> items;
  for (auto& item : mResultItemList)
    if (item) items.push_back(item.get());
  // List order is not screen order: on a side turned half round, item 0 is the rightmost.
  std::sort(items.begin(), items.end(), [](auto* a, auto* b) { return a->node()->position().x < b->node()->position().x; });
  return place < int(items.size()) ? items[size_t(place)] : nullptr;
}

void AnswerResultBoxMg::Update() {
  if (isAi_) return;
  const auto& keys = dp::PlayerKeys::For(isRed_);
  const auto& input = eng::Engine::Get().input();
  const char* byPlace[] = {keys.left, keys.down, keys.right};
  for (int place = 0; place < 3; ++place)
    if (input.GetKeyDown(byPlace[place]))
      if (auto* item = FromScreenLeft(place)) item->OnTap();
}

}  // namespace AnswerGame
