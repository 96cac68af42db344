/*
 * Carries a minigame from loading to removal under the Box2DGo node. AddGame replaces the old game
 * and opens the start dialog through JoinRoutine, GameStart switches play on after a delay,
 * GameEnd stops play and opens the end dialog with the game still loaded, and ExitGame removes it.
 * gameDataInfo is set while a game has not ended, and isJoin blocks a second load during the
 * first. ReportScores, run each frame, keeps the last score texts for the end dialog.
 */
#include "core/GameBoxMg.h"

#include <cmath>

#include "catalog/LocalStorageUtil.h"
#include "catalog/ConfigData.h"
#include "core/GameMg.h"
#include "core/HostServices.h"
#include "core/IScoreBoard.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/base/Trace.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "util/PublicUtils.h"

namespace dp {
namespace {
struct HostSlot { eng::Ref<GameBoxMg> host; };

void LogEvent(const std::string& name) {
  if (auto* services = HostServices::Current()) services->LogEvent(name);
}
}  // namespace

GameBoxMg* GameBoxMg::Instance() {
  // Checked first, so without an engine the answer is null and the context is not asked.
  if (!eng::Engine::Exists()) return nullptr;
  return AppContext::Current().Get<HostSlot>().host.get();
}

void GameBoxMg::Awake() { AppContext::Current().Get<HostSlot>().host = this; }

void GameBoxMg::Start() {
  if (ExitGo)
    if (auto* b = ExitGo->GetComponent<eng::Button>()) b->onClick.Add([this] { ExitGame(); });
}

void GameBoxMg::OnDestroy() {
  auto& slot = AppContext::Current().Get<HostSlot>();
  // Clears just its own registration: if another host has already registered itself, that one
  // stays.
  if (slot.host.get() == this) slot.host = nullptr;
}

void GameBoxMg::AddGame(const std::string& name) {
  // A second request while a game is loading is dropped. The flag is released on refusal, at the
  // end of JoinRoutine, or when the game ends or is left.
  if (isJoin) return;
  isJoin = true;
  auto info = GameConfig::Instance().GetGameInfoItem(name);
  // A name the catalog does not know, or a game not built yet, is refused quietly.
  if (!info || !GameConfig::HasTemplate(name)) {
    eng::Log::Warning("cannot start game " + name);
    isJoin = false;
    return;
  }
  LogEvent("Enter_" + info->GamePrefabName);
  if (!ConfigData::Instance().IsOldUser) LogEvent("Enter_Game_ad");
  if (auto* dialogs = DialogService::Current()) dialogs->CloseAllDialog();
  removeGame();
  eng::Engine::Get().resources().Instantiate("GamePrefabs/" + name, Box2DGo.get());
  if (ExitGo) ExitGo->SetActive(true);
  gameDataInfo = info;
  JoinGameName = info->GamePrefabName;
  // Emptied so that the last game's scores neither reach this game's end dialog nor hide an equal
  // first score from the trace.
  shownRed_.clear();
  shownBlue_.clear();
  eng::Trace::Emit("game_load", {{"name", name}});
  StartRoutine(JoinRoutine());
}

eng::Routine GameBoxMg::JoinRoutine() {
  co_await eng::NextFrame();
  if (auto* dialogs = DialogService::Current()) dialogs->OpenDialog(ActivityUrls::GameStartAni, true);
  co_await eng::WaitSeconds{0.2f};
  isJoin = false;
}

void GameBoxMg::GameStart() {
  PlaySound(EGameSoundName::start);
  // The node is handed over now so that the routine can tell, after its wait, whether the same
  // game is still loaded.
  StartRoutine(StartRoutineAfterCountdown(CurrentGame()));
}

eng::Routine GameBoxMg::StartRoutineAfterCountdown(eng::Ref<eng::Node> game) {
  co_await eng::WaitSeconds{0.8f};
  // Only for the game that was counted in: a player who leaves in these 0.8 s may already have
  // loaded the next one, which is still counting down.
  if (game && game.get() == CurrentGame()) GameMg::Instance().SetIsGameStart(true);
}

void GameBoxMg::GameEnd(bool isRedWin, std::function<void()> callback) {
  if (!gameDataInfo) return;  // this game has already ended, or was left
  if (!JoinGameName.empty()) LogEvent("GameEnd_" + JoinGameName);
  // Takes in a score changed since the last frame's report, so the trace has it ahead of
  // "game_end".
  ReportScores();
  eng::Trace::Emit("game_end", {{"red_win", isRedWin}});
  GameEndAfter();
  PlaySound(EGameSoundName::end);
  StartRoutine(EndRoutine(isRedWin, std::move(callback)));
}

eng::Routine GameBoxMg::EndRoutine(bool isRedWin, std::function<void()> callback) {
  co_await eng::WaitSeconds{0.7f};
  if (callback) callback();
  auto data = IsRedWin(isRedWin);
  // Read after the wait, so a score text that changed during the 0.7 s is the one shown.
  data->GameEnd->RedScore = shownRed_;
  data->GameEnd->BlueScore = shownBlue_;
  if (auto* dialogs = DialogService::Current()) dialogs->OpenDialog(ActivityUrls::GameEnd, false, std::move(data));
}

std::shared_ptr<IOpenDialogData> GameBoxMg::IsRedWin(bool isRedWin) {
  auto data = std::make_shared<IOpenDialogData>();
  data->GameEnd = std::make_shared<IGameEndInterface>();
  data->GameEnd->RedWin = isRedWin;
  return data;
}

// Nodes already being destroyed can still be in the child list, so they are skipped; otherwise a
// game just removed could be taken for the running one.
eng::Node* GameBoxMg::CurrentGame() const {
  if (!Box2DGo) return nullptr;
  for (auto& c : Box2DGo->children())
    if (!c->IsDestroying()) return c.get();
  return nullptr;
}

bool GameBoxMg::IsBoxHaveGame() const { return CurrentGame() != nullptr; }

void GameBoxMg::removeGame() {
  if (Box2DGo) Box2DGo->DestroyChildren();
}

void GameBoxMg::GameEndAfter() {
  if (ExitGo) ExitGo->SetActive(false);
  // Makes a second GameEnd for the same game return at once. JoinGameName is kept, so leaving
  // after the end still logs the game's name.
  gameDataInfo = nullptr;
  GameMg::Instance().SetIsGameStart(false);
  isJoin = false;
}

void GameBoxMg::RefreshGame() {
  GameMg::Instance().SetIsGameStart(false);
  if (auto* dialogs = DialogService::Current()) dialogs->OpenDialog(ActivityUrls::GameStartAni, true);
}

void GameBoxMg::ExitGame() {
  if (!JoinGameName.empty()) LogEvent("Exit_" + JoinGameName);
  GameEndAfter();
  removeGame();
  if (auto* dialogs = DialogService::Current()) dialogs->OpenDialog(ActivityUrls::GameHome, true);
  if (auto* services = HostServices::Current()) services->IsTriggerInterstitialAd();
}

void GameBoxMg::PlaySound(EGameSoundName name) {
  if (!audioSource) return;
  size_t i = size_t(name);
  // An index past the list or an empty clip slot plays nothing.
  if (i < audioClipList.size() && audioClipList[i]) audioSource->PlayOneShot(audioClipList[i]);
}

bool GameBoxMg::ShouldPrompt(float storedDay, int today) {
  float d = std::nearbyint(storedDay);
  // Written as a negated range so that NaN, which fails both comparisons, also counts as never
  // asked.
  if (!(d >= 0 && d <= 31)) return true;  // never asked, or no day of a month
  int diff = today - int(d);
  // A drop of 21 or more means a new month has begun, counted as 30 days long. Stored 30 and today
  // 3 gives -27 + 30 = 3, no prompt; today 4 gives 4, prompt.
  if (diff <= -21) diff += 30;
  return diff >= 4;
}

void GameBoxMg::OnScore() {
  // IsScore stops a repeat during this host's life, the stored flag in later runs too.
  if (IsScore || LocalStorageUtil::GetBool(LocalStorageKey::IsScore)) return;
  // An absent or out-of-range day reads as -1, which ShouldPrompt takes as never asked.
  float stored = LocalStorageUtil::GetNumber(LocalStorageKey::IsScoreTime, -1, 1, 31);
  if (!ShouldPrompt(stored, PublicUtils::GetDateDay())) return;
  IsScore = true;
  StartRoutine(ScoreRoutine());
}

eng::Routine GameBoxMg::ScoreRoutine() {
  co_await eng::WaitSeconds{0.5f};
  // Asking over a tournament's next game or any other dialog would bury what the player
  // came for: the prompt waits for the home screen alone.
  for (;;) {
    // Fetched anew on each pass, since the manager can go away between frames; the routine then
    // ends without asking.
    auto* dialogs = DialogService::Current();
    if (!dialogs) co_return;
    if (dialogs->IsHomeAlone()) break;
    co_await eng::NextFrame();
  }
  DialogService::Current()->OpenDialog(ActivityUrls::LikeView, false);
}

// Uses the first component with a score board on a game not being removed, then returns. If there
// is none, the shown texts stay as they were.
void GameBoxMg::ReportScores() {
  if (!Box2DGo) return;
  for (auto& child : Box2DGo->children()) {
    if (child->IsDestroying()) continue;
    for (auto& c : child->components()) {
      auto* board = dynamic_cast<IScoreBoard*>(c.get());
      if (!board) continue;
      auto report = [](eng::Text* t, std::string& shown, const char* side) {
        // Unchanged text is skipped, so polling every frame emits one trace per change.
        if (!t || t->text() == shown) return;
        shown = t->text();
        int value = 0;
        // Text that does not start with a number, or one too large, throws and is reported as 0
        // beside the raw text; "3/5" gives 3.
        try { value = std::stoi(shown); } catch (...) {}
        eng::Trace::Emit("score", {{"side", side}, {"value", value}, {"text", shown}});
      };
      report(board->RedScoreText(), shownRed_, "red");
      report(board->BlueScoreText(), shownBlue_, "blue");
      return;
    }
  }
}

void GameBoxMg::LateUpdate() { ReportScores(); }

}  // namespace dp
