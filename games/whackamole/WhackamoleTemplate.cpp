/*
 * Registers the game's pictures, clips and templates, and builds its node tree. Build sets up the
 * backdrop, board and score badges, then puts WhackamoleGameMg on the root and hands it the
 * references it works with. BuildBoard creates the holes in the order in which the keys count
 * them, and BuildHole fills each from back to front, so the order of its calls decides what covers
 * the mole. Ripples are a template of their own, which the running game instantiates when it has
 * no hidden one to reuse.
 */
#include "games/whackamole/WhackamoleTemplate.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/GameMg.h"
#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Synth.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/PictureNode.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "games/whackamole/MouseBoxMg.h"
#include "games/whackamole/PuffAniMg.h"
#include "games/whackamole/WhackamoleGameMg.h"
#include "games/whackamole/WhackamolePictures.h"
#include "games/whackamole/WhackamoleTuning.h"
#include "util/GameChrome.h"
#include "util/Palette.h"
#include "util/TapRipple.h"

namespace WhackamoleGame {
namespace {
// Used twice, to register BuildRipple and as the name the game instantiates ripples by.
constexpr const char* kRipplePrefab = "Prefabs/WhackamoleGame/TriggerAni";
// The last part of each clip path has to equal what SoundName returns, because FindClip matches on
// that ending.
constexpr const char* kClipShow = "Sound/WhackamoleGame/show";
constexpr const char* kClipPia = "Sound/WhackamoleGame/pia";

void RegisterClips(eng::Resources& r) {
  using W = eng::SynthNote::Wave;
  // A springy pop as a mole comes up.
  r.RegisterClip(kClipShow, eng::Synthesize("show", {{W::Sine, 0, 0.16f, 320, 760, 0.4f, 0.004f, 0.08f},
                                                     {W::Noise, 0, 0.05f, 0, 0, 0.08f, 0.002f, 0.04f, 0, 0.6f}}));
  // The mallet's smack: a dull thump under a short crack.
  r.RegisterClip(kClipPia, eng::Synthesize("pia", {{W::Sine, 0, 0.14f, 190, 70, 0.7f, 0.002f, 0.1f},
                                                   {W::Noise, 0, 0.07f, 0, 0, 0.45f, 0.001f, 0.05f, 0, 0.25f},
                                                   {W::Square, 0.02f, 0.08f, 1100, 1500, 0.08f, 0.002f, 0.05f}}));
}

// The node starts hidden; PuffAniMg::Play switches it on and hides it again when the puff is over.
eng::Node* Effect(eng::Node* hole, const char* name, const char* picture, eng::Vec2 at, eng::Vec2 size) {
  eng::Image* img = eng::PictureNode(name, hole, picture).Size(size).At(at).image();
  img->node()->AddComponent<PuffAniMg>()->image = img;
  img->node()->SetActive(false);
  return img->node();
}

// A hit mole squashes into the ground and springs back.
eng::AnimState StartAni() {
  const float duration = kTuning.StartAniTime;
  return {"startAni", duration, false, [duration](eng::Node* n, float s) {
            // The time is clamped because beyond the duration the sine would turn negative and
            // stretch the mole. `k` is 0 at both ends, so the scale starts and finishes at 1;
            // halfway it is 0.85, which makes the mole 1.187 wide and 0.762 high.
            const float t = std::min(s / duration, 1.f);
            const float k = std::sin(eng::kPi * t) * (1 - 0.3f * t);
            n->SetLocalScale({1 + 0.22f * k, 1 - 0.28f * k});
          },
          {}};
}

// The rising part sits in a mask whose lower edge is the middle of the hole, so a mole that
// is down is hidden and takes no taps.
void BuildMole(MouseBoxMg* box, eng::Node* hole, float holeY) {
  // The mask runs from the hole's middle to 40 above the cell. With a cell height of 300 and
  // `holeY` at -100, `top` is 190, the mask 290 high and its centre at 45, which puts its lower
  // edge back at -100.
  const float top = kTuning.CellHeight / 2 + 40;
  eng::Node* mask = eng::Node::Create("Mask", hole);
  mask->SetSize({kTuning.CellWidth, top - holeY});
  mask->SetAnchoredPosition({0, (top + holeY) / 2});
  mask->AddComponent<eng::RectMask>();

  eng::Node* move = eng::Node::Create("MoveBox", mask);
  // Anchor and pivot are both at the bottom middle, so the y position is the height of the feet
  // above the mask's lower edge.
  move->SetAnchors({0.5f, 0}, {0.5f, 0});
  move->SetPivot({0.5f, 0});
  move->SetSize({kTuning.MoleWidth, kTuning.MoleHeight});
  move->SetAnchoredPosition({0, kTuning.moveBoxDownY});

  eng::Node* mouse = eng::Node::Create("Mouse", move);
  // Pivot at the feet, so the squash of a hit keeps the mole on the ground.
  mouse->SetAnchors({0.5f, 0}, {0.5f, 0});
  mouse->SetPivot({0.5f, 0});
  mouse->SetSize({kTuning.MoleWidth, kTuning.MoleHeight});
  mouse->SetAnchoredPosition({0, 0});
  // The picture has a node of its own, so it can turn round for the player across without
  // moving the feet the squash keeps on the ground.
  eng::Node* face = eng::Node::Create("Face", mouse);
  face->Stretch();
  auto* img = face->AddComponent<eng::Image>();
  // The animator goes on the node with the pivot at the feet. Sliding, squashing and turning thus
  // each have their own node and do not overwrite one another.
  auto* animator = mouse->AddComponent<eng::Animator>();
  animator->AddState(StartAni());

  box->moveBoxRt = move;
  box->mouseImg = img;
  box->animator = animator;
}

MouseBoxMg* BuildHole(eng::Node* board, int index, eng::Vec2 at) {
  eng::Node* hole = eng::Node::Create("Hole_" + std::to_string(index), board);
  hole->SetSize({kTuning.CellWidth, kTuning.CellHeight});
  hole->SetAnchoredPosition(at);
  auto* box = hole->AddComponent<MouseBoxMg>();
  box->hitSpr = Pictures::MoleHit;
  box->buleSpr = Pictures::MoleBlue;
  box->redSpr = Pictures::MoleRed;

  // HoleY counts up from the cell's lower edge, while child positions count from its centre.
  const float holeY = -kTuning.CellHeight / 2 + kTuning.HoleY;
  const eng::Vec2 holeSize{kTuning.HoleWidth, kTuning.HoleHeight};
  eng::PictureNode("HoleBack", hole, Pictures::HoleBack).Size(holeSize).At({0, holeY});
  eng::Node* shadow = eng::PictureNode("Shadow", hole, Pictures::Shadow)
      .Size(holeSize * 1.12f).At({0, holeY + 8}).image()->node();
  // Hidden to match the mole, which starts down.
  shadow->SetActive(false);
  box->shadowGo = shadow;
  BuildMole(box, hole, holeY);
  // Added after the mole, so that the near rim covers its lower part.
  eng::PictureNode("HoleFront", hole, Pictures::HoleFront).Size(holeSize).At({0, holeY});
  box->showAniGo = Effect(hole, "ShowAni", Pictures::PopUp, {0, holeY + 130}, {320, 240});
  box->hideAniGo = Effect(hole, "HideAni", Pictures::PopDown, {0, holeY + 24}, {330, 140});
  return box;
}

eng::Node* BuildBoard(eng::Node* root, std::vector<eng::Ref<MouseBoxMg>>& holes) {
  const int cols = kTuning.Columns, rows = kTuning.Rows;
  const float pitchX = kTuning.CellWidth + kTuning.ColumnGap;
  const float pitchY = kTuning.CellHeight + kTuning.RowGap;
  eng::Node* board = eng::Node::Create("Board", root);
  board->SetSize({kTuning.BoardWidth(), kTuning.BoardHeight()});
  auto* lawn = board->AddComponent<eng::Image>();
  lawn->SetPicture(Pictures::Board);
  lawn->SetShadow({0, -16}, 28, dp::Palette::Shadow);  // a tap on the lawn ripples: it takes pointers

  // Rows are counted from the top; the centre gap splits them into the two sides' halves.
  int index = 0;
  for (int row = 0; row < rows; ++row) {
    // Counts rows outwards from the centre gap: four rows give 1, 0, 0, 1, so rows 0 and 3 mirror
    // each other. The halves match only for an even number of rows.
    const int fromCentre = row < rows / 2 ? rows / 2 - 1 - row : row - rows / 2;
    const float y = (kTuning.CentreGap + kTuning.CellHeight) / 2 + float(fromCentre) * pitchY;
    for (int col = 0; col < cols; ++col) {
      // Centres the columns on 0: three of them are at -1, 0 and 1 times the pitch.
      const float x = (float(col) - float(cols - 1) / 2) * pitchX;
      // The order of this list matters, since ReadKeys pairs key i with hole i.
      holes.push_back(BuildHole(board, index++, {x, row < rows / 2 ? y : -y}));
    }
  }
  return board;
}

// TapRipple has to be on the template's top node, where WhackamoleGameMg::Ripple looks for it.
eng::Node* BuildRipple(eng::Node* parent) {
  eng::Image* img = eng::PictureNode("TriggerAni", parent, Pictures::Ripple)
      .Size({kTuning.RippleSize, kTuning.RippleSize}).At({0, 0}).image();
  img->node()->AddComponent<dp::TapRipple>()->image = img;
  return img->node();
}

eng::Node* Build(eng::Node* parent) {
  // The mode is read once, while building, so it has to be set before the template is
  // instantiated.
  const bool twoPlayers = dp::GameMg::Instance().PkType == dp::EPKType::User;
  auto& res = eng::Engine::Get().resources();
  eng::Node* root = eng::Node::Create("WhackamoleGame", parent);
  root->Stretch();
  dp::GameChrome::Backdrop(root);
  std::vector<eng::Ref<MouseBoxMg>> holes;
  eng::Node* board = BuildBoard(root, holes);
  auto scores = dp::GameChrome::ScoreBadges(root, kTuning.ScoreDistance, twoPlayers);

  auto* mg = root->AddComponent<WhackamoleGameMg>();
  mg->BaseRt = root;
  mg->GardeText = scores.red;
  mg->GardeEnemyText = scores.blue;
  mg->gameBoxRt = board;
  mg->holes = std::move(holes);
  mg->triggerAniPrefab = kRipplePrefab;
  mg->audioSource = root->AddComponent<eng::AudioSource>();
  mg->audioClipList = {res.LoadClip(kClipShow), res.LoadClip(kClipPia)};
  return root;
}
}  // namespace

// The pictures, clips and ripple template are all looked up by path, so they have to be registered
// before a game is built and played.
void RegisterTemplate(eng::Resources& r) {
  Pictures::Register(r);
  RegisterClips(r);
  r.RegisterTemplate(kRipplePrefab, BuildRipple);
  r.RegisterTemplate("GamePrefabs/WhackamoleGame", Build);
}

}  // namespace WhackamoleGame
