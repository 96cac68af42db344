/*
 * Assembles the tic-tac-toe scene as a node tree and connects its components. Build makes the
 * backdrop, score badges and controller first, then BuildBoard fills the board and hands its cells
 * and key cursors to that controller. The win line and the entry component come last, since the
 * latter needs the controller and the score texts. Sibling order matters throughout, because later
 * nodes lie over earlier ones.
 */
#include "games/connection/ConnectionTemplate.h"

#include "core/GameMg.h"
#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/connection/ConnectionPictures.h"
#include "games/connection/ConnectionSounds.h"
#include "games/connection/ConnectionTuning.h"
#include "games/connection/GameController.h"
#include "games/connection/TicTacToeGameMg.h"
#include "games/connection/ToeItem.h"
#include "games/connection/ToeMap.h"
#include "util/GameChrome.h"
#include "util/Palette.h"

namespace TicTacToeGame {
namespace {

// Makes a plain rounded box that ignores touches; size and position are left to the caller or to
// the map's layout.
eng::Node* Rect(eng::Node* parent, const std::string& name, eng::Color c, float radius) {
  eng::Node* n = eng::Node::Create(name, parent);
  auto* img = n->AddComponent<eng::Image>();
  img->SetRoundRect(radius);
  img->SetColor(c);
  img->SetRaycastTarget(false);
  return n;
}

eng::Node* Mark(eng::Node* cell, const char* name, const char* picture) {
  eng::Node* n = eng::Node::Create(name, cell);
  n->SetSize({kTuning.MarkSize, kTuning.MarkSize});
  auto* img = n->AddComponent<eng::Image>();
  img->SetPicture(picture);
  img->SetRaycastTarget(false);
  // Every cell carries both a cross and a ring from the start, so both begin hidden and an empty
  // cell shows neither.
  n->SetActive(false);
  return n;
}

void BuildBoard(eng::Node* root, GameController* gc) {
  eng::Node* board = eng::Node::Create("Board", root);
  // Three cells, a gap on both sides of each of the two lines, the lines themselves and 40 of
  // margin at either edge: 690 + 56 + 36 + 80 = 862.
  const float side = 3 * kTuning.ItemSize + 4 * kTuning.ItemDis + 2 * kTuning.LineWidth + 80;
  board->SetSize({side, side});
  auto* panel = board->AddComponent<eng::Image>();
  panel->SetRoundRect(60);
  panel->SetColor(dp::Palette::Paper);
  panel->SetShadow({0, -18}, 30, dp::Palette::Shadow);
  panel->SetRaycastTarget(false);
  auto* map = board->AddComponent<ToeMap>();
  map->ItemSize = kTuning.ItemSize;
  map->LineWidth = kTuning.LineWidth;
  map->ItemDis = kTuning.ItemDis;
  const eng::Color lineColor = dp::Palette::Ink.WithAlpha(0.28f);
  for (int k = 0; k < 2; ++k) map->lineVers.push_back(Rect(board, "LineVer" + std::to_string(k), lineColor, kTuning.LineWidth / 2));
  for (int k = 0; k < 2; ++k) map->lineHors.push_back(Rect(board, "LineHor" + std::to_string(k), lineColor, kTuning.LineWidth / 2));
  // The key cursors lie over the lines and under the cells, so a mark shows through.
  const float cursor = kTuning.ItemSize + 2 * kTuning.ItemDis;
  for (bool red : {true, false})
    (red ? gc->cursors.red : gc->cursors.blue) = dp::KeyCursor::Create(
        board, red ? "RedCursor" : "BlueCursor", red, ConnectionKeys.For(red), {cursor, cursor}, kTuning.CursorRadius);
  // The loop order fixes the numbering: cell i has the same index in the map, in the controller's
  // items and in its board data, so the two lists must be filled together.
  for (int i = 0; i < 9; ++i) {
    eng::Node* cell = Rect(board, "Item_" + std::to_string(i), dp::Palette::Ink.WithAlpha(0.04f), 28);
    // Rect switched touches off; a cell needs them back on to be tapped. Its marks stay off, so
    // they do not catch the tap meant for the cell.
    cell->GetComponent<eng::Image>()->SetRaycastTarget(true);
    auto* item = cell->AddComponent<ToeItem>();
    item->RedObject = Mark(cell, "Red", Pictures::kCross);
    item->BlueObject = Mark(cell, "Blue", Pictures::kRing);
    map->Items.push_back(cell);
    gc->items.push_back(item);
  }
  // Lines and cells were given no position above, so the layout runs only once all the lists and
  // measures are in place.
  map->Layout();
}

eng::Node* Build(eng::Node* parent) {
  // The opponent type is read once, while building, so the scene must be built after the mode has
  // been chosen.
  const bool twoPlayers = dp::GameMg::Instance().PkType == dp::EPKType::User;
  auto& res = eng::Engine::Get().resources();
  eng::Node* root = eng::Node::Create("ConnectionGame", parent);
  root->Stretch();
  dp::GameChrome::Backdrop(root);
  auto scores = dp::GameChrome::ScoreBadges(root, 880, twoPlayers);

  auto* audio = root->AddComponent<eng::AudioSource>();
  auto* gc = root->AddComponent<GameController>();
  gc->firstIsRed = kTuning.firstIsRed;
  gc->WinScore = kTuning.WinScore;
  gc->audioSource = audio;
  // The order is fixed: the controller plays these by index, 0 for red's mark, 1 for blue's and 2
  // for a win.
  gc->audioClips = {res.LoadClip(Sounds::kRed), res.LoadClip(Sounds::kBlue), res.LoadClip(Sounds::kWin)};
  // The controller must exist by now, because the board stores its cells and cursors in it.
  BuildBoard(root, gc);
  gc->RedTag = dp::GameChrome::TurnTag(root, "RedTag", true, {0, -640}, false);
  gc->BlueTag = dp::GameChrome::TurnTag(root, "BlueTag", false, {0, 640}, twoPlayers);

  // Created after the board, so the line is drawn over the marks.
  eng::Node* lineNode = eng::Node::Create("WinLine", root);
  auto* line = lineNode->AddComponent<eng::LineRenderer>();
  line->width = kTuning.WinLineWidth;
  line->color = dp::Palette::Gold;
  line->glowWidth = kTuning.WinLineWidth * 2.2f;
  line->glowColor = dp::Palette::Gold.WithAlpha(0.3f);
  gc->lineRenderer = line;

  auto* mg = root->AddComponent<TicTacToeGameMg>();
  mg->BaseRt = root;
  mg->GardeText = scores.red;
  mg->GardeEnemyText = scores.blue;
  mg->controller = gc;
  return root;
}
}  // namespace

void RegisterTemplate(eng::Resources& r) { r.RegisterTemplate(kTemplate, Build); }

}  // namespace TicTacToeGame
