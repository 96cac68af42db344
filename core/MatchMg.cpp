/*
 * Runs a tournament that ends with a side's third win. MatchPk checks that there are enough games,
 * draws the list, switches match mode on and opens the home dialog. AddNextGame loads the game at
 * GameIndex, and UpdateMatch records its winner, then opens the next game's info or the end
 * result.
 */
#include "core/MatchMg.h"

#include <algorithm>

#include "core/DialogService.h"
#include "core/GameBoxMg.h"
#include "core/GameMg.h"
#include "lang/LanguageMg.h"
#include "util/ListUtils.h"
#include "util/TipsUtil.h"

namespace dp {

void MatchMg::RefreshPkGame() {
  GameMatchTypeArr.fill(EMatchState::Idle);
  GameIndex = 0;
  auto shuffled = ListUtils::RandomSortList(GameConfig::Instance().GetFinishGame());
  // Slots beyond the shuffled list become null: with three games, slots 3 and 4 are empty, and
  // AddNextGame skips them.
  for (int i = 0; i < MATCHNUM; ++i)
    GameListArr[size_t(i)] = i < int(shuffled.size()) ? shuffled[size_t(i)] : nullptr;
}

void MatchMg::MatchPk() {
  if (GameConfig::Instance().GetFinishGame().size() < size_t(MATCHNUM)) {
    auto& lang = Language::LanguageMg::Instance();
    std::string text = lang.LanguageData && lang.LanguageData->TipsMsg ? lang.LanguageData->TipsMsg->PkLackGames : "";
    TipsUtil::Instance().Msg(text.empty() ? "Not enough games for a tournament yet" : text);
    return;
  }
  RefreshPkGame();
  GameMg::Instance().IsMatchMode = true;
  if (auto* d = DialogService::Current()) d->OpenDialog(ActivityUrls::PkHome, false);
}

void MatchMg::AddNextGame() {
  auto game = GetMatchGame();
  if (game)
    if (auto* host = GameBoxMg::Instance()) host->AddGame(game->GamePrefabName);
}

int MatchMg::Count(EMatchState s) const { return int(std::count(GameMatchTypeArr.begin(), GameMatchTypeArr.end(), s)); }

void MatchMg::UpdateMatch(EMatchState state) {
  GameMatchTypeArr[size_t(GameIndex)] = state;
  auto* d = DialogService::Current();
  // At 2 : 1 or 2 : 2 the match goes on; at 3 : 1 it is decided and GameIndex stays on the last
  // game played.
  if (Count(EMatchState::Red) <= 2 && Count(EMatchState::Blue) <= 2) {
    // The cap keeps the index valid for both arrays, at most 4.
    GameIndex = std::min(GameIndex + 1, MATCHNUM - 1);
    if (d) d->OpenDialog(ActivityUrls::PkGameInfo, true);
  } else if (d) {
    d->OpenDialog(ActivityUrls::PkEndResult, true);
  }
}

void MatchMg::UpDataGrade(bool isRed) {
  if (isRed) ++GradeRed;
  else ++GradeBlue;
}

}  // namespace dp
