/*
 * Runs the rounds of a two-sided arithmetic duel. RefreshGame draws a sum and its answers, hands
 * the same pair to both roles and opens answering. A button then calls Lock, which closes
 * answering for both sides, and calls OnChoose once its mark has played. That scores the answer
 * and, unless the game has ended, starts a delayed routine that leads back to RefreshGame.
 * isChoose is the gate both sides share, so a question is scored once only if Lock is won before
 * OnChoose is called.
 */
#include "games/answer/AnswerGameMg.h"

#include <algorithm>

#include "core/GameMg.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "games/answer/AnswerRoleMg.h"
#include "games/answer/AnswerTuning.h"
#include "util/GameEvent.h"

namespace AnswerGame {
namespace {
constexpr const char* kPlus = "\uFF0B";
constexpr const char* kMinus = "\uFF0D";
constexpr const char* kTimes = "\u00D7";
constexpr const char* kDivide = "\u00F7";

eng::Random& Rng() { return eng::Engine::Get().random(); }

IAnswerTitle Make(int a, const char* op, int b, int result) {
  return {std::to_string(a) + op + std::to_string(b), result};
}

IAnswerTitle Division() {
  // n is even, from 20 to 998, so n / 2 and n are both in the divisor list: it is never empty and
  // the quotient need not be 1. Divisors start at 10, which keeps the quotient to two digits; 120
  // / 10 gives 12.
  int n = Rng().RangeExclusive(20, 999);
  while (n % 2 != 0) n = Rng().RangeExclusive(20, 999);
  std::vector<int> divisors;
  for (int d = 10; d <= n; ++d)
    if (n % d == 0) divisors.push_back(d);
  int b = divisors[size_t(Rng().RangeExclusive(0, int(divisors.size())))];
  return Make(n, kDivide, b, n / b);
}

// A wrong answer that looks plausible: the same size as the right one, and for three digits
// the same hundreds digit, so it cannot be ruled out at a glance.
int WrongAnswer(int result, const std::vector<int>& placed) {
  // For 347 the tail 47 is barred and a draw of 12 gives 312. Placed answers are cut to their
  // tails as well, since they share the hundreds digit.
  if (result >= 100) {
    const int hundreds = result / 100;
    std::vector<int> tails;
    for (int v : placed) tails.push_back(v % 100);
    return 100 * hundreds + AnswerGameMg::RandomNum(tails, result % 100, 100);
  }
  return AnswerGameMg::RandomNum(placed, result, result >= 10 ? 100 : 10);
}

void GameEvent(const char* name, nlohmann::json value, nlohmann::json extra = nlohmann::json::object()) {
  dp::GameEvent("AnswerGame", name, std::move(value), std::move(extra));
}
}  // namespace

eng::Ref<AnswerGameMg> AnswerGameMg::instance_;

void AnswerGameMg::InitData() { instance_ = this; }

void AnswerGameMg::GameStart() { RefreshGame(); }

void AnswerGameMg::GameEndCallback() { StopAllRoutines(); }

IAnswerTitle AnswerGameMg::InitTitle() {
  const auto type = answerTitleTypeArr[size_t(Rng().RangeExclusive(0, int(answerTitleTypeArr.size())))];
  switch (type) {
    case EAnswerTitleType::add: {
      int a = Rng().RangeExclusive(1, 499), b = Rng().RangeExclusive(1, 499);
      return Make(a, kPlus, b, a + b);
    }
    case EAnswerTitleType::subtract: {
      // b stays below a, so the difference is at least 1; starting a at 2 leaves b a value to
      // take.
      int a = Rng().RangeExclusive(2, 499), b = Rng().RangeExclusive(1, a);
      return Make(a, kMinus, b, a - b);
    }
    case EAnswerTitleType::cheng: {
      int a = Rng().RangeExclusive(2, 31), b = Rng().RangeExclusive(1, a);
      return Make(a, kTimes, b, a * b);
    }
    case EAnswerTitleType::chu: return Division();
  }
  return {};
}

IAnswerResult AnswerGameMg::InitResult(int result) {
  IAnswerResult r;
  r.index = Rng().RangeExclusive(0, int(r.resultArr.size()));
  // The right answer is listed from the start and each wrong one joins it, so no two buttons show
  // the same number, wherever the right one sits.
  std::vector<int> resultList{result};
  for (int i = 0; i < int(r.resultArr.size()); ++i) {
    if (i == r.index) {
      r.resultArr[size_t(i)] = result;
      continue;
    }
    int wrong = WrongAnswer(result, resultList);
    resultList.push_back(wrong);
    r.resultArr[size_t(i)] = wrong;
  }
  return r;
}

int AnswerGameMg::RandomNum(const std::vector<int>& list, int exclude, int maxNum) {
  int n = 0;
  // Ends only while some number is free. With three answers at most two are barred, which leaves
  // seven of the nine in the smallest range.
  do n = Rng().RangeExclusive(1, maxNum);
  while (n == exclude || std::find(list.begin(), list.end(), n) != list.end());
  return n;
}

void AnswerGameMg::RefreshGame() {
  // A question only ever opens while the game runs: never during the countdown, never after
  // the end, whatever routine asks for it.
  if (HasEnded() || !dp::GameMg::Instance().IsGameStart()) return;
  IAnswerTitle title = InitTitle();
  IAnswerResult result = InitResult(title.result);
  GameEvent("question", title.title, {{"answers", result.resultArr}, {"correct", result.index}});
  for (auto* role : {mAnswerRoleMgRed.get(), mAnswerRoleMgBlue.get()})
    if (role) role->Refresh(title, result);
  // Opened last, when both sides already hold the new answers.
  isChoose = true;
}

bool AnswerGameMg::CanChoose() const { return isChoose && !HasEnded() && dp::GameMg::Instance().IsGameStart(); }

bool AnswerGameMg::Lock(bool isRed, bool correct) {
  if (!CanChoose()) return false;
  // Closed before anything else happens, so a tap from the other side in the same frame is turned
  // away.
  isChoose = false;
  GameEvent("answer", std::string(isRed ? "red" : "blue") + (correct ? "_right" : "_wrong"));
  return true;
}

void AnswerGameMg::OnChoose(bool correct, bool isRed) {
  if (HasEnded()) return;
  for (auto* role : {mAnswerRoleMgRed.get(), mAnswerRoleMgBlue.get()})
    if (role) role->HideEffect();
  OnGarde(isRed, correct);
  if (!HasEnded()) StartRoutine(NextQuestion());
}

void AnswerGameMg::OnGarde(bool red, bool correct) {
  if (HasEnded()) return;
  // A wrong answer counts for the other side: red right and blue wrong make this false, red wrong
  // and blue right make it true.
  const bool blueGains = red != correct;
  OnGardeBase(!blueGains);
  SetRedScore(GardeVal());
  SetEnemyScore(GardeEnemyVal());
  if (std::max(GardeVal(), GardeEnemyVal()) >= kTuning.WinScore) GameEnd();
}

void AnswerGameMg::PlaySound(bool correct) {
  const eng::AudioClip* clip = correct ? audioClipOk : audioClipNo;
  if (audioSource && clip) audioSource->PlayOneShot(clip);
}

eng::Routine AnswerGameMg::NextQuestion() {
  co_await eng::WaitSeconds{kTuning.nextQuestionDelay};
  RefreshGame();
}

}  // namespace AnswerGame
