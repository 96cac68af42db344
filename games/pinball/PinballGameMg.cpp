/*
 * Runs one bout of pinball, from building the field to declaring the winner. GameStart draws a
 * layout, builds matching rows for both colours and opens the first turn. Each turn goes through
 * RefreshGame, a background tint and BeginTurn, which wakes one launcher. Balls and boxes report
 * back through IsSwitchRole, IsRemoveNumBoxAll and AddExtraBalls; the rules object decides what
 * each report means, and this class acts on the answer. Reports that arrive outside play are
 * dropped.
 */
#include "games/pinball/PinballGameMg.h"

#include <nlohmann/json.hpp>

#include "core/GameMg.h"
#include "core/RunningGame.h"
#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "games/pinball/AddBoxMg.h"
#include "games/pinball/BallMg.h"
#include "games/pinball/BoxBurst.h"
#include "games/pinball/NumBoxMg.h"
#include "games/pinball/PinballTuning.h"
#include "games/pinball/RowBoxMg.h"
#include "games/pinball/ShootMg.h"
#include "util/GameEvent.h"
#include "util/Palette.h"

namespace PinballGame {
namespace {
const char* Side(bool red) { return red ? "red" : "blue"; }

// The side argument stays null because callers here put the side into the fields as "value".
void Event(const char* name, nlohmann::json fields) { dp::GameEvent(kGameName, name, nullptr, std::move(fields)); }
}  // namespace

PinballGameMg* PinballGameMg::Instance() { return dp::RunningGame<PinballGameMg>(); }

int PinballGameMg::Layer(bool red) { return eng::Engine::Get().physics().Layer(red ? kRedLayer : kBlueLayer); }

// The collision table belongs to the engine's physics, not to this game, so what is switched off
// here has to be switched back on in OnRemoveView.
void PinballGameMg::InitData() {
  redColor = kTuning.redColor;
  blueColor = kTuning.blueColor;
  // Each colour's balls pass through their own boxes and strike the other colour's.
  auto& physics = eng::Engine::Get().physics();
  const int red = Layer(true), blue = Layer(false);
  physics.SetLayersCollide(red, red, false);
  physics.SetLayersCollide(blue, blue, false);
  physics.SetLayersCollide(red, blue, true);
}

void PinballGameMg::OnRemoveView() {
  // A game that replaced this one while it was being removed keeps the table it set up.
  if (PinballGameMg* current = Instance(); current && current != this) return;
  auto& physics = eng::Engine::Get().physics();
  const int red = Layer(true), blue = Layer(false);
  physics.SetLayersCollide(red, red, true);
  physics.SetLayersCollide(blue, blue, true);
}

// Adds the box's place in its row to the row's place: a box at (100, 0) in a row at (0, 300) gives
// (100, 300). Rotation or scale on the row is not taken into account.
eng::Vec2 PinballGameMg::FieldPoint(const eng::Node* box) {
  const eng::Node* row = box->parent();
  return box->localPosition() + (row ? row->localPosition() : eng::Vec2{});
}

// The gate for everything balls and boxes report, so a late contact cannot change the result after
// the end.
bool PinballGameMg::IsPlaying() const { return started_ && !HasEnded() && dp::GameMg::Instance().IsGameStart(); }

void PinballGameMg::GameStart() {
  // One bout per game: a second start notification must not lay out a second field.
  if (started_ || HasEnded()) return;
  started_ = true;
  // The order matters: InitGame draws the layout that InitRowPoint builds from, and RefreshGame
  // needs both the rows and the reset rules.
  InitGame();
  InitRowPoint();
  RefreshGame();
}

void PinballGameMg::InitGame() {
  for (auto& row : mRedRowBoxList)
    if (row) row->node()->Destroy();
  for (auto& row : mBlueRowBoxList)
    if (row) row->node()->Destroy();
  mRedRowBoxList.clear();
  mBlueRowBoxList.clear();
  layout_ = PinballLayout::Draw();
  rules.NewBout(layout_.bulletNum, 0);
}

// Each planned row is built twice, once per colour, with the same columns and values, so neither
// side gets an easier field.
void PinballGameMg::InitRowPoint() {
  RowPointArr.clear();
  for (float x : layout_.columns) RowPointArr.push_back({x, 0});
  for (const RowPlan& row : layout_.rows) AddRowBox(row);
  // Set before the reports below, which include this count.
  rules.numBoxCount = layout_.numBoxCount;
  ReportLayout(true);
  ReportLayout(false);
}

void PinballGameMg::AddRowBox(const RowPlan& plan) {
  mRedRowBoxList.push_back(MakeRow(plan, true));
  mBlueRowBoxList.push_back(MakeRow(plan, false));
}

// Returns null when the row prefab cannot be made. The null still goes into the list, which is why
// loops over the rows test each entry.
RowBoxMg* PinballGameMg::MakeRow(const RowPlan& plan, bool red) {
  auto& res = eng::Engine::Get().resources();
  eng::Node* rowNode = res.Instantiate(rowPrefab, rowsRt ? rowsRt.get() : cellBoxRt.get());
  if (!rowNode) return nullptr;
  auto* row = rowNode->GetComponent<RowBoxMg>();
  for (const BoxPlan& b : plan.numBoxes) {
    eng::Node* n = res.Instantiate(numBoxPrefab, rowNode);
    if (!n) continue;
    n->SetLocalPosition({b.x, 0});
    if (auto* box = n->GetComponent<NumBoxMg>()) box->Init(b.value, red);
  }
  if (plan.addBox) {
    if (eng::Node* n = res.Instantiate(addBoxPrefab, rowNode)) {
      n->SetLocalPosition({plan.addBox->x, 0});
      if (auto* box = n->GetComponent<AddBoxMg>()) box->Init(plan.addBox->value, red);
    }
  }
  if (row) row->Init(plan.index, red);
  return row;
}

// What was built, side by side, as a player would read it off the field.
void PinballGameMg::ReportLayout(bool red) const {
  nlohmann::json rows = nlohmann::json::array();
  for (const auto& row : red ? mRedRowBoxList : mBlueRowBoxList) {
    if (!row) continue;
    nlohmann::json boxes = nlohmann::json::array(), adds = nlohmann::json::array();
    for (const auto& child : row->node()->children()) {
      const float x = child->localPosition().x;
      if (auto* box = child->GetComponent<NumBoxMg>()) boxes.push_back({x, box->Left()});
      if (auto* add = child->GetComponent<AddBoxMg>()) adds.push_back({x, add->addNum});
    }
    rows.push_back({{"index", row->index}, {"y", row->node()->localPosition().y}, {"boxes", boxes}, {"add", adds}});
  }
  Event("layout", {{"value", Side(red)}, {"balls", rules.bulletNum}, {"boxes", rules.numBoxCount}, {"rows", rows}});
}

// Switches sides first, then shows whose turn it is. Both launchers stay off until BeginTurn, so
// nobody can shoot during the change. The first turn comes through here too, so the opening side
// is the one the rules give after a switch.
void PinballGameMg::RefreshGame() {
  if (HasEnded()) return;
  rules.SwitchTurn();
  const bool red = rules.IsRedGame;
  eng::Log::Info(std::string("pinball turn: ") + Side(red));
  for (auto* shoot : {mShootMgRed.get(), mShootMgBlue.get()})
    if (shoot) shoot->node()->SetActive(false);
  const float rest = kTuning.panelRest;
  if (redBoxRt) redBoxRt->SetLocalPosition({0, -rest});
  if (blueBoxRt) blueBoxRt->SetLocalPosition({0, rest});
  if (eng::Node* panel = red ? redBoxRt.get() : blueBoxRt.get()) {
    eng::tween::Kill(panel);
    auto seq = eng::tween::NewSequence(panel);
    // The panel slides from its resting place to the centre and back: red's goes from -rest to 0
    // to -rest, blue's mirrors it.
    seq->Append(eng::tween::LocalMove(panel, {0, 0}, kTuning.panelMoveSeconds));
    seq->Append(eng::tween::LocalMove(panel, {0, red ? -rest : rest}, kTuning.panelMoveSeconds));
  }
  // The end of the tint normally starts the turn; without a background the turn has to start
  // directly.
  if (!bgImg) {
    BeginTurn();
    return;
  }
  eng::Image* bg = bgImg.get();
  eng::tween::Kill(bg);
  eng::tween::ColorTo(
      bg, [bg] { return bg->color(); }, [bg](eng::Color c) { bg->SetColor(c); }, red ? redColor : blueColor,
      kTuning.tintSeconds)
      ->OnComplete([this] { BeginTurn(); });
}

// Checks for the end again, because the tint takes time and the game may have ended meanwhile.
void PinballGameMg::BeginTurn() {
  if (HasEnded()) return;
  const bool red = rules.IsRedGame;
  for (auto& row : mRedRowBoxList)
    if (row) row->SetAlpha(red ? kTuning.ownRowsAlpha : kTuning.targetRowsAlpha);
  for (auto& row : mBlueRowBoxList)
    if (row) row->SetAlpha(red ? kTuning.targetRowsAlpha : kTuning.ownRowsAlpha);
  ShootMg* shoot = red ? mShootMgRed.get() : mShootMgBlue.get();
  // Read before rules.BeginTurn, so the event shows the extra balls held going into the turn.
  const int extra = red ? rules.RedBullet : rules.BlueBullet;
  const int count = rules.BeginTurn();
  Event("turn", {{"value", Side(red)}, {"balls", count}, {"extra", extra}});
  if (!shoot) return;
  shoot->node()->SetActive(true);
  shoot->Refresh(count);
}

// Called when a ball leaves play, with the ball's colour. An ignored ball leaves no event;
// otherwise the rules either wait for more balls, pass the turn or declare red the winner.
void PinballGameMg::IsSwitchRole(bool red, const char* reason) {
  if (!IsPlaying()) return;
  const EBallOutcome outcome = rules.BallEnded(red);
  if (outcome == EBallOutcome::Ignored) return;
  Event("ball_end", {{"value", Side(red)}, {"reason", reason}, {"left", rules.BallsLeft()}});
  if (outcome == EBallOutcome::NextTurn) RefreshGame();
  else if (outcome == EBallOutcome::RedWins) OnGarde(true);
}

// Takes the colour of the destroyed box, not of the striker. The two sides finish differently:
// losing the last red box ends the game for blue at once, while clearing blue's boxes is only
// announced here, and red's win comes later through IsSwitchRole.
void PinballGameMg::IsRemoveNumBoxAll(bool red) {
  if (!IsPlaying()) return;
  const EBoxOutcome outcome = rules.BoxRemoved(red);
  Event("box_removed", {{"value", Side(red)},
                        {"removed", red ? rules.numBoxRedRemoveCount : rules.numBoxBlueRemoveCount},
                        {"boxes", rules.numBoxCount}});
  if (outcome == EBoxOutcome::BlueWins) {
    eng::Log::Info("pinball: every red box is gone, blue wins");
    OnGarde(false);
  } else if (outcome == EBoxOutcome::RedFinished) {
    eng::Log::Info("pinball: every blue box is gone, red wins when blue's turn ends");
    Event("red_finish", {{"value", "red"}});
  }
}

void PinballGameMg::AddExtraBalls(bool boxRed, int balls) {
  if (!IsPlaying()) return;
  // The balls go to the side opposite the box's colour: a red box was struck by blue, so blue gets
  // them.
  rules.AddExtra(!boxRed, balls);
  Event("extra", {{"value", Side(!boxRed)}, {"balls", balls}});
}

void PinballGameMg::AddBall(bool isRed, eng::Vec2 point, eng::Vec2 path) {
  if (!IsPlaying()) return;
  eng::Node* n = eng::Engine::Get().resources().Instantiate(ballPrefab, ballsRt ? ballsRt.get() : cellBoxRt.get());
  if (auto* ball = n ? n->GetComponent<BallMg>() : nullptr) ball->Init(isRed, point, path);
}

// Only the first result counts; later calls return before touching the outcome.
void PinballGameMg::OnGarde(bool isRedWin) {
  if (HasEnded()) return;
  OnGardeBase(isRedWin);
  GameEnd();
}

// Stops the launchers, then freezes the balls still flying. Freezing also cancels their removal
// timers, so none of them reports an ending afterwards.
void PinballGameMg::GameEndCallback() {
  for (auto* shoot : {mShootMgRed.get(), mShootMgBlue.get()})
    if (shoot) shoot->Stop();
  if (ballsRt)
    for (auto* ball : ballsRt->GetComponentsInChildren<BallMg>()) ball->Freeze();
}

void PinballGameMg::PlaySound(bool isHit) {
  const eng::AudioClip* clip = isHit ? audioClipHit : audioClipRemove;
  if (clip && audioSource) audioSource->PlayOneShot(clip);
}

// The burst gets its own node under the effects, since the box that calls for it is destroyed
// right after.
void PinballGameMg::ShowBurst(eng::Vec2 fieldPoint, bool red) {
  if (!effectsRt) return;
  eng::Node* n = eng::Node::Create("burst", effectsRt.get());
  n->SetLocalPosition(fieldPoint);
  auto* burst = n->AddComponent<BoxBurst>();
  burst->color = red ? dp::Palette::Red : dp::Palette::Blue;
  burst->size = kTuning.boxSize;
}

}  // namespace PinballGame
