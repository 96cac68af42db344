/*
 * Builds the maze game's node trees in code and registers them as templates. RegisterTemplate
 * registers the pictures and clips, then one builder per maze and one for the game itself. Build
 * sets up the frame, two penguins, sticks and scores, and hands them to a MazeGameMg along with
 * the names of the maze templates; BuildMaze lays out one maze's floor, goal, traps, walls and
 * bars. Node names matter: PenguinBoxMg tells what it hit by finding "wall", "trap" or
 * "destination" in them.
 */
#include "games/maze/MazeTemplate.h"

#include <string>

#include "core/GameMg.h"
#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/PictureNode.h"
#include "engine/ui/Text.h"
#include "games/maze/MazeAnimations.h"
#include "games/maze/MazeBarMg.h"
#include "games/maze/MazeGameMg.h"
#include "games/maze/MazeLayouts.h"
#include "games/maze/MazePictures.h"
#include "games/maze/MazeSounds.h"
#include "games/maze/MazeThornMg.h"
#include "games/maze/MazeTuning.h"
#include "games/maze/PenguinBoxMg.h"
#include "util/GameChrome.h"
#include "util/Palette.h"
#include "util/SideStick.h"

namespace MazeGame {
namespace {
constexpr const char* kMazePrefab = "Prefabs/MazeGame/Maze";
constexpr float kMarker = 12;  ///< thickness of a turn marker in a wall face

// With 4 columns of 210 and 8 rows of 200 this is 840 by 1600.
eng::Vec2 MazeSize() {
  return {kTuning.cellSize.x * float(kTuning.columns), kTuning.cellSize.y * float(kTuning.rows)};
}

void BuildWalls(eng::Node* maze, const MazeLayout& layout) {
  int index = 0;
  for (const WallPiece& w : WallsOf(layout)) {
    // The name must keep "wall" in it, because PenguinBoxMg's thump and its stuck count go by it.
    eng::Image* img = eng::PictureNode("wall_" + std::to_string(index++), maze, Pictures::Wall).Size(w.size).AtLocal(w.centre);
    img->node()->AddComponent<eng::BoxCollider>(w.size);
  }
}

void BuildTrap(eng::Node* maze, eng::Vec2 at, int index) {
  auto& res = eng::Engine::Get().resources();
  eng::Image* base = eng::PictureNode("trap_" + std::to_string(index), maze, Pictures::TrapBase)
      .Size(kTuning.trapSize).AtLocal(at);
  eng::Node* n = base->node();
  auto* thorn = n->AddComponent<MazeThornMg>();
  thorn->boxC2D = n->AddComponent<eng::BoxCollider>(eng::Vec2{kTuning.trapSize, kTuning.trapSize});
  // A trap starts passable; MazeThornMg sets the trigger flag with each state from then on.
  thorn->boxC2D->SetTrigger(true);
  thorn->audioSource = n->AddComponent<eng::AudioSource>();
  thorn->audioClipOn = res.LoadClip(ClipPath(EMazeSoundType::maze_sound_coneOn));
  thorn->audioClipOff = res.LoadClip(ClipPath(EMazeSoundType::maze_sound_coneOff));
  eng::Node* spikes = eng::PictureNode("Spikes", n, Pictures::Spikes).Size(kTuning.trapSize).node();
  thorn->animator = spikes->AddComponent<eng::Animator>();
  for (EThornState s : {EThornState::On, EThornState::Off, EThornState::PlayOn, EThornState::PlayOff})
    thorn->animator->AddState(ThornAnimation(s));
}

// A bar turns back where its end meets a wall face: one marker in each face across the
// corridor it slides over.
void BuildBar(eng::Node* maze, const BarSpot& spot, int index) {
  const std::string name = "bar_" + std::to_string(index);
  const eng::Vec2 axis = spot.isLeftAndRight ? eng::Vec2{1, 0} : eng::Vec2{0, 1};
  // barSize is given along the travel, then across it, so a vertical bar swaps the two: 64 by 30
  // becomes 30 wide and 64 high.
  const eng::Vec2 size = spot.isLeftAndRight ? kTuning.barSize : eng::Vec2{kTuning.barSize.y, kTuning.barSize.x};
  // Distance from the corridor's centre line to the wall's surface, taking spot.at to lie on that
  // line: 210 / 2 - 24 / 2 = 93 for a horizontal bar, 200 / 2 - 12 = 88 for a vertical one.
  const float face = (spot.isLeftAndRight ? kTuning.cellSize.x : kTuning.cellSize.y) / 2 - kTuning.wallThickness / 2;
  for (float side : {-1.f, 1.f}) {
    eng::Node* marker = eng::Node::Create("trun_" + std::to_string(index) + (side < 0 ? "a" : "b"), maze);
    // Twice as wide as the bar, 60 against 30, and centred on the face, so 6 of its 12 units reach
    // into the corridor.
    const eng::Vec2 markerSize = spot.isLeftAndRight ? eng::Vec2{kMarker, size.y * 2} : eng::Vec2{size.x * 2, kMarker};
    marker->SetSize(markerSize);
    marker->SetLocalPosition(spot.at + axis * (face * side));
    marker->AddComponent<eng::BoxCollider>(markerSize)->SetTrigger(true);
  }
  eng::Image* img = eng::PictureNode(name, maze, Pictures::Bar).Size(size).AtLocal(spot.at);
  eng::Node* n = img->node();
  // Kinematic, so a penguin pushing against the bar cannot shift it.
  auto* body = n->AddComponent<eng::Rigidbody>(eng::BodyType::Kinematic);
  n->AddComponent<eng::BoxCollider>(size);
  auto* bar = n->AddComponent<MazeBarMg>();
  bar->barRt = n;
  bar->rd2D = body;
  bar->isLeftAndRight = spot.isLeftAndRight;
}

void BuildDestination(eng::Node* maze, eng::Vec2 at) {
  const float d = kTuning.destinationRadius * 2;
  eng::Image* img = eng::PictureNode("destination", maze, Pictures::Destination).Size(d * 1.3f).AtLocal(at);
  // Solid rather than a trigger, because the penguin ends the bout from OnCollisionEnter. The
  // picture is 119.6 across against the body's 92, so a penguin overlaps its rim before it touches
  // the goal.
  img->node()->AddComponent<eng::CircleCollider>(kTuning.destinationRadius);
  // A slow glow that draws the eye to the goal.
  eng::tween::Scale(img->node(), 1.08f, 0.8f)->SetEase(eng::Ease::InOutSine).SetLoops(-1, eng::LoopType::Yoyo);
}

eng::Node* BuildMaze(eng::Node* parent, int which) {
  const MazeLayout& layout = Mazes()[size_t(which)];
  eng::Node* maze = eng::Node::Create("Maze" + std::to_string(which), parent);
  maze->SetSize(MazeSize());
  auto* floor = eng::PictureNode("Floor", maze, Pictures::Floor).Size(MazeSize()).image();
  floor->SetRaycastTarget(false);
  BuildDestination(maze, layout.destination);
  int index = 0;
  for (eng::Vec2 at : layout.traps) BuildTrap(maze, at, index++);
  BuildWalls(maze, layout);
  index = 0;
  for (const BarSpot& spot : layout.bars) BuildBar(maze, spot, index++);
  return maze;
}

PenguinBoxMg* BuildPenguin(eng::Node* box, bool red) {
  eng::Node* n = eng::Node::Create(red ? "PenguinRed" : "PenguinBlue", box);
  n->SetSize({kTuning.penguinSize, kTuning.penguinSize});
  n->SetLayer(eng::Engine::Get().physics().Layer(kPenguinLayer));
  auto* body = n->AddComponent<eng::Rigidbody>(eng::BodyType::Dynamic);
  body->SetGravityScale(0);
  body->SetLinearDrag(kTuning.linearDrag);
  // Contacts must not spin the body: the heading belongs to the child node that penguinRt points
  // to.
  body->SetFixedRotation(true);
  body->SetBullet(true);
  body->SetMass(1);
  n->AddComponent<eng::CircleCollider>(kTuning.penguinRadius)->SetMaterial(0, 0);
  auto* penguin = n->AddComponent<PenguinBoxMg>();
  penguin->isRed = red;
  penguin->rd2D = body;
  penguin->audioSource = n->AddComponent<eng::AudioSource>();
  // Steps get their own source because Update waits while it is playing; on a shared one a squawk
  // or thump could hold them back.
  penguin->audioSourceMove = eng::Node::Create("Steps", n)->AddComponent<eng::AudioSource>();
  // A child of the body rather than of the turning node, so the offset stays at (4, -6) whichever
  // way the penguin faces.
  eng::PictureNode("Shadow", n, Pictures::PenguinShadow).Size(kTuning.penguinSize).AtLocal({4, -6});
  // Heading and animation sit on separate nodes: TurnToward rotates this one, and the animator
  // sits on Art beneath it.
  eng::Node* turn = eng::Node::Create("Penguin", n);
  turn->SetSize({kTuning.penguinSize, kTuning.penguinSize});
  eng::Node* art = eng::PictureNode("Art", turn, red ? Pictures::PenguinRed : Pictures::PenguinBlue)
      .Size(kTuning.penguinSize).node();
  penguin->penguinRt = turn;
  penguin->animator = art->AddComponent<eng::Animator>();
  for (EPenguinState s : {EPenguinState::Idle, EPenguinState::Run, EPenguinState::Hurt})
    penguin->animator->AddState(PenguinAnimation(s, red));
  return penguin;
}

// A side's stick floats over its whole half; the pad in the margin shows where a thumb
// rests best.
eng::Joystick* BuildStick(eng::Node* root, bool red, bool facesAcross) {
  return dp::SideStick(root, red, facesAcross,
                       {Pictures::Pad, {-kTuning.padX, -kTuning.padDistance}, kTuning.padSize, kTuning.stickRadius,
                        kTuning.stickKnobRadius});
}

eng::Node* Build(eng::Node* parent) {
  const bool twoPlayers = dp::GameMg::Instance().PkType == dp::EPKType::User;
  auto& res = eng::Engine::Get().resources();
  eng::Node* root = eng::Node::Create("MazeGame", parent);
  root->Stretch();
  dp::GameChrome::Backdrop(root);

  const float rim = kTuning.wallThickness;
  auto* frame = eng::PictureNode("MazeFrame", root).Size(MazeSize() + eng::Vec2{rim, rim}).image();
  frame->SetRoundRect(24);
  frame->SetColor(dp::Palette::Night);
  frame->SetShadow({0, -14}, 30, dp::Palette::Shadow);
  eng::Node* scene = eng::Node::Create("SceneBox", root);
  scene->SetSize(MazeSize());
  // PlaceAt uses a maze point as a local position in this box, so the box must share the maze's
  // origin and scale.
  eng::Node* penguins = eng::Node::Create("PenguinBox", root);
  penguins->SetSize(MazeSize());
  PenguinBoxMg* red = BuildPenguin(penguins, true);
  PenguinBoxMg* blue = BuildPenguin(penguins, false);

  const eng::Vec2 scoreAt{kTuning.padX, -kTuning.scoreDistance};
  auto scores = dp::GameChrome::ScoreBadgesAt(root, scoreAt, twoPlayers);
  red->Joystick = BuildStick(root, true, false);
  blue->Joystick = BuildStick(root, false, twoPlayers);

  auto* mg = root->AddComponent<MazeGameMg>();
  mg->BaseRt = scene;
  mg->GardeText = scores.red;
  mg->GardeEnemyText = scores.blue;
  mg->sceneBoxGo = scene;
  mg->audioSource = root->AddComponent<eng::AudioSource>();
  // kAllSounds runs in enumerator order, so entry n of the list is the clip whose enumerator has
  // the value n.
  for (EMazeSoundType s : kAllSounds) mg->audioClipList.push_back(res.LoadClip(ClipPath(s)));
  // These names must match those RegisterTemplate uses, ending in Maze0 to Maze2, and the waypoint
  // lists below follow the same order.
  for (int i = 0; i < 3; ++i) mg->mazePrefabs.push_back(kMazePrefab + std::to_string(i));
  mg->mPenguinRed = red;
  mg->mPenguinBlue = blue;
  mg->aiScene1PointList = Mazes()[0].aiPoints;
  mg->aiScene2PointList = Mazes()[1].aiPoints;
  mg->aiScene3PointList = Mazes()[2].aiPoints;
  return root;
}
}  // namespace

void RegisterTemplate(eng::Resources& r) {
  Pictures::Register(r);
  RegisterClips(r);
  // The lambda copies i, since it can run after this loop has ended, when the loop variable is
  // gone.
  for (int i = 0; i < 3; ++i)
    r.RegisterTemplate(kMazePrefab + std::to_string(i), [i](eng::Node* parent) { return BuildMaze(parent, i); });
  r.RegisterTemplate("GamePrefabs/MazeGame", Build);
}

}  // namespace MazeGame
