#include "games/connection/ConnectionTemplate.h"

#include "core/GameMg.h"
#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Synth.h"
#include "engine/render/DrawList.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/connection/GameController.h"
#include "games/connection/TicTacToeGameMg.h"
#include "games/connection/ToeItem.h"
#include "games/connection/ToeMap.h"
#include "util/GameChrome.h"
#include "util/Palette.h"

namespace TicTacToeGame {
namespace {
using dp::Palette::Blue;
using dp::Palette::Red;

// The template's values.
struct Tuning {
  bool firstIsRed = false;
  int WinScore = 3;
  float ItemSize = 230;
  float LineWidth = 18;
  float ItemDis = 14;
  float MarkSize = 175;
  float WinLineWidth = 30;
};
constexpr Tuning kTuning;

constexpr const char* kCross = "GameAssets/ConnectionGame/Cross";
constexpr const char* kRing = "GameAssets/ConnectionGame/Ring";
constexpr const char* kSkin = "GameSkin/ConnectionGame";
constexpr const char* kClipRed = "Sound/ConnectionGame/red";
constexpr const char* kClipBlue = "Sound/ConnectionGame/blue";
constexpr const char* kClipWin = "Sound/ConnectionGame/win";

void DrawCross(eng::DrawList& d, eng::Vec2 min, eng::Vec2 size, eng::Color tint) {
  const float w = size.x * 0.2f, inset = size.x * 0.16f;
  eng::Vec2 a = min + eng::Vec2{inset, inset}, b = min + size - eng::Vec2{inset, inset};
  eng::Vec2 c{a.x, b.y}, e{b.x, a.y};
  const eng::Vec2 drop{0, -size.y * 0.04f};
  d.Line(a + drop, b + drop, w, dp::Palette::RedDeep * tint);
  d.Line(c + drop, e + drop, w, dp::Palette::RedDeep * tint);
  d.Line(a, b, w, Red * tint);
  d.Line(c, e, w, Red * tint);
}

void DrawRing(eng::DrawList& d, eng::Vec2 min, eng::Vec2 size, eng::Color tint) {
  const eng::Vec2 c = min + size * 0.5f;
  const float r = size.x * 0.36f, w = size.x * 0.19f;
  d.Ring(c + eng::Vec2{0, -size.y * 0.04f}, r, w, dp::Palette::BlueDeep * tint);
  d.Ring(c, r, w, Blue * tint);
}

void DrawSkin(eng::DrawList& d, eng::Vec2 min, eng::Vec2 size, eng::Color tint) {
  d.RoundRect(min, size, size.x * 0.12f, dp::Palette::Paper * tint);
  const float cell = size.x / 3;
  const eng::Color line = dp::Palette::Ink.WithAlpha(0.35f * tint.a);
  for (int k = 1; k < 3; ++k) {
    d.Line(min + eng::Vec2{cell * float(k), size.y * 0.1f}, min + eng::Vec2{cell * float(k), size.y * 0.9f}, size.x * 0.03f, line);
    d.Line(min + eng::Vec2{size.x * 0.1f, cell * float(k)}, min + eng::Vec2{size.x * 0.9f, cell * float(k)}, size.x * 0.03f, line);
  }
  const eng::Vec2 box{cell * 0.8f, cell * 0.8f};
  auto at = [&](int i, int j) { return min + eng::Vec2{cell * float(i) + cell * 0.1f, cell * float(j) + cell * 0.1f}; };
  DrawCross(d, at(0, 0), box, tint);
  DrawCross(d, at(1, 1), box, tint);
  DrawCross(d, at(2, 2), box, tint);
  DrawRing(d, at(0, 2), box, tint);
  DrawRing(d, at(2, 0), box, tint);
  d.Line(at(0, 0) + box * 0.5f, at(2, 2) + box * 0.5f, size.x * 0.05f, dp::Palette::Gold * tint);
}

void RegisterClips(eng::Resources& r) {
  using W = eng::SynthNote::Wave;
  auto pop = [](float freq) {
    eng::SynthNote body{W::Sine, 0, 0.12f, freq, freq * 1.6f, 0.55f, 0.003f, 0.08f};
    eng::SynthNote click{W::Noise, 0, 0.025f, 0, 0, 0.12f, 0.001f, 0.02f};
    return std::vector<eng::SynthNote>{body, click};
  };
  r.RegisterClip(kClipRed, eng::Synthesize("red", pop(392)));
  r.RegisterClip(kClipBlue, eng::Synthesize("blue", pop(523)));
  std::vector<eng::SynthNote> chime;
  const float tones[] = {659.25f, 830.61f, 987.77f, 1318.5f};
  for (int i = 0; i < 4; ++i) chime.push_back({W::Triangle, 0.07f * float(i), 0.35f, tones[i], 0, 0.35f, 0.005f, 0.25f});
  r.RegisterClip(kClipWin, eng::Synthesize("win", chime));
}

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
  n->SetActive(false);
  return n;
}

void BuildBoard(eng::Node* root, GameController* gc) {
  eng::Node* board = eng::Node::Create("Board", root);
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
  for (int i = 0; i < 9; ++i) {
    eng::Node* cell = Rect(board, "Item_" + std::to_string(i), dp::Palette::Ink.WithAlpha(0.04f), 28);
    cell->GetComponent<eng::Image>()->SetRaycastTarget(true);
    auto* item = cell->AddComponent<ToeItem>();
    item->RedObject = Mark(cell, "Red", kCross);
    item->BlueObject = Mark(cell, "Blue", kRing);
    map->Items.push_back(cell);
    gc->items.push_back(item);
  }
  map->Layout();
}

eng::Node* Build(eng::Node* parent) {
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
  gc->audioClips = {res.LoadClip(kClipRed), res.LoadClip(kClipBlue), res.LoadClip(kClipWin)};
  BuildBoard(root, gc);
  gc->RedTag = dp::GameChrome::TurnTag(root, "RedTag", true, {0, -640}, false);
  gc->BlueTag = dp::GameChrome::TurnTag(root, "BlueTag", false, {0, 640}, twoPlayers);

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

void RegisterConnectionGame(eng::Resources& r) {
  r.RegisterPicture(kCross, DrawCross);
  r.RegisterPicture(kRing, DrawRing);
  r.RegisterPicture(kSkin, DrawSkin);
  RegisterClips(r);
  r.RegisterTemplate("GamePrefabs/ConnectionGame", Build);
}

}  // namespace TicTacToeGame
