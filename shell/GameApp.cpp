/*
 * Assembles the game inside the engine. Install sets the run's switches and services, registers
 * pictures, sounds, templates and the two scene builders, and only then loads the first scene.
 * BuildLoadScene lays out the title screen and hands its nodes to LoadScene and LangLoadView.
 * BuildGameScene stacks the play area, dialogs, exit control and ads, and adds DirectStart when
 * the options name a game.
 */
#include "shell/GameApp.h"

#include "ads/AdLayer.h"
#include "ads/AdSettings.h"
#include "ads/AdsHostServices.h"
#include "catalog/ConfigData.h"
#include "core/GameBoxMg.h"
#include "core/HostServices.h"
#include "core/PadKeys.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/Registry.h"
#include "lang/LangLoadView.h"
#include "shell/DirectStart.h"
#include "shell/GameEndDialog.h"
#include "shell/GameInfoDialog.h"
#include "shell/GameMadeDialog.h"
#include "shell/GameNameMg.h"
#include "shell/GameScene.h"
#include "shell/HomeArt.h"
#include "shell/LanguageSetupDialog.h"
#include "shell/LikeDialog.h"
#include "shell/LoadScene.h"
#include "shell/PkEndDialog.h"
#include "shell/PkExitDialog.h"
#include "shell/PkGameInfoDialog.h"
#include "shell/PkHomeDialog.h"
#include "shell/ScoreDialog.h"
#include "shell/SettingsArt.h"
#include "shell/StartAniDialog.h"
#include "shell/UIMg.h"
#include "util/GameChrome.h"
#include "util/Palette.h"
#include "util/SoundBank.h"
#include "util/TapsBySide.h"
#include "util/TipsUtil.h"
#include "util/timer/TimerMgrDriver.h"

namespace dp {
namespace {
// Install uses this name both to register the scene and to load it, so the two cannot drift apart.
constexpr const char* kLoadScene = "LoadScene";
constexpr const char* kExitIcon = "GameAssets/Exit";

// Draws a paper disc with a cross, scaled from the width. At 110 wide the radius is 55, the shadow
// sits 4.4 lower, the cross reaches 19.8 from the centre each way and its strokes are 11 thick.
// The shadow goes first so that the disc covers all but its lower rim.
void DrawExit(eng::DrawList& d, eng::Vec2 min, eng::Vec2 size, eng::Color tint) {
  const eng::Vec2 c = min + size * 0.5f;
  const float r = size.x * 0.5f;
  d.Circle(c + eng::Vec2{0, -r * 0.08f}, r, Palette::Shadow * tint);
  d.Circle(c, r, Palette::Paper * tint);
  const float k = r * 0.36f;
  d.Line(c + eng::Vec2{-k, -k}, c + eng::Vec2{k, k}, r * 0.2f, Palette::Ink * tint);
  d.Line(c + eng::Vec2{-k, k}, c + eng::Vec2{k, -k}, r * 0.2f, Palette::Ink * tint);
}

eng::Node* Canvas(eng::Node* root) {
  eng::Node* canvas = eng::Node::Create("Canvas", root);
  canvas->Stretch();
  return canvas;
}

// The box is 1.6 times the text size high, so a size of 170 gets 272.
eng::Text* Caption(eng::Node* parent, const char* name, const char* text, eng::Vec2 at, float size, eng::Color c) {
  return GameChrome::Label(parent, name, text, at, {1000, size * 1.6f}, size, c);
}

// The English words written here are what the player sees until LangLoadView replaces them, and
// they remain if no language data arrives.
void BuildLoadScene(eng::Node* root) {
  eng::Node* canvas = Canvas(root);
  GameChrome::Backdrop(canvas);
  auto* duel = Caption(canvas, "LogoText", "DUEL PARTY", {0, 260}, 170, eng::Color::White());
  duel->SetBold(true);
  duel->SetOutline(10, Palette::RedDeep);
  auto* party = Caption(canvas, "LogoText2", "Two players, one screen", {0, 60}, 72, Palette::Gold);
  party->SetBold(true);

  eng::Node* link = eng::Node::Create("yszcGo", canvas);
  link->SetSize({620, 110});
  link->SetAnchoredPosition({0, -1050});
  auto* linkBg = link->AddComponent<eng::Image>();
  linkBg->SetRoundRect(55);
  linkBg->SetColor(eng::Color(1, 1, 1, 0.16f));
  link->AddComponent<eng::Button>();
  auto* privacy = Caption(link, "Text", "Privacy Policy", {0, 0}, 52, eng::Color::White());

  eng::Node* notice = eng::Node::Create("netWorkGo", canvas);
  notice->SetSize({900, 140});
  notice->SetAnchoredPosition({0, -860});
  auto* noticeBg = notice->AddComponent<eng::Image>();
  noticeBg->SetRoundRect(40);
  noticeBg->SetColor(Palette::Night.WithAlpha(0.8f));
  auto* offline = Caption(notice, "Text", "No network connection", {0, 0}, 52, Palette::Gold);
  // Hidden from the start; LoadScene receives the node below as netWorkGo.
  notice->SetActive(false);

  // The link's Button gets no handler here: LoadScene is given the node as yszcGo to work with.
  auto* load = canvas->AddComponent<LoadScene>();
  load->yszcGo = link;
  load->netWorkGo = notice;
  // Sits on the canvas rather than on the notice, which starts inactive, and holds direct
  // references to the four texts.
  auto* texts = canvas->AddComponent<Language::LangLoadView>();
  texts->logoTxt = duel;
  texts->LogoTxt2 = party;
  texts->privacy = privacy;
  texts->netWorkTxt = offline;
  AdLayer::Build(canvas);
}

eng::Node* ExitButton(eng::Node* canvas) {
  eng::Node* exit = eng::Node::Create("ExitGo", canvas);
  // Both anchors are at the middle of the left edge, so the control keeps its 68 units from that
  // edge at any screen width.
  exit->SetAnchors({0, 0.5f}, {0, 0.5f});
  exit->SetSize({110, 110});
  exit->SetAnchoredPosition({68, 0});
  auto* img = exit->AddComponent<eng::Image>();
  img->SetPicture(kExitIcon);
  exit->AddComponent<eng::Button>();
  exit->SetActive(false);
  return exit;
}

// Creation order is stacking order: backdrop, game box, dialogs, exit control, ads. Moving a block
// changes what covers what and which control gets a tap.
void BuildGameScene(eng::Node* root, const GameAppOptions& options) {
  auto& res = eng::Engine::Get().resources();
  eng::Node* canvas = Canvas(root);
  GameChrome::Backdrop(canvas);  // shows between games and behind the dialogs
  eng::Node* boxNode = eng::Node::Create("GameBox", canvas);
  boxNode->Stretch();
  eng::Node* box2d = eng::Node::Create("Box2DGo", boxNode);
  box2d->Stretch();
  box2d->AddComponent<PlayField>();  // the game's own controls still give taps; the exit control does not
  eng::Node* dialogs = eng::Node::Create("UIMg", canvas);
  dialogs->Stretch();
  // Above the dialogs, so the exit control also answers during the countdown; it is shown
  // only while a minigame is loaded, when no other dialog is up.
  eng::Node* exit = ExitButton(canvas);

  // The host gets its play area, exit control, audio source and clips here; the clip list holds
  // the start sound at index 0 and the end sound at index 1.
  auto* host = boxNode->AddComponent<GameBoxMg>();
  host->Box2DGo = box2d;
  host->ExitGo = exit;
  host->audioSource = boxNode->AddComponent<eng::AudioSource>();
  host->audioClipList = {res.LoadClip("Sound/start"), res.LoadClip("Sound/end")};
  auto* ui = dialogs->AddComponent<UIMg>();
  canvas->AddComponent<TimerMgrDriver>();
  AdLayer::Build(canvas);  // above the dialogs
  if (options.directGame.empty()) return;
  // The home screen is held back because DirectStart opens the named game itself, once the catalog
  // is read and no full-screen ad is up.
  ui->OpenHomeOnStart = false;
  auto* direct = canvas->AddComponent<DirectStart>();
  direct->game = options.directGame;
  direct->kind = options.vsHuman ? EPKType::User : EPKType::AI;
  // The number goes into the enum unchanged, so callers keep it within 0 to 2; the default 1 means
  // normal.
  direct->mode = EGameMode(options.difficulty);
}
}  // namespace

// The order matters: scene builders look up pictures, clips and templates by name, so every
// registration comes before the LoadScene call at the end.
void GameApp::Install(eng::Engine& engine, const GameAppOptions& options) {
  AdSettings::Instance().offForRun = options.noAds;
  HostServices::SetCurrent(&AdsHostServices::Instance());
  auto& res = engine.resources();
  // The one sound switch: every source asks it before it plays, so nothing else checks it.
  engine.audio().muted = [](eng::AudioChannel) { return !ConfigData::Instance().IsSound; };
  PadKeys::Install(engine.input());
  RegisterShellSounds(res);
  GameChrome::RegisterPictures(res);
  res.RegisterPicture(kExitIcon, DrawExit);
  RegisterGames(res);
  RegisterHomeArt(res);  // after the games: fills in emblems only for games still to come
  GameScene::RegisterTemplate(res);
  GameNameMg::RegisterTemplate(res);
  GameInfoDialog::RegisterTemplate(res);
  GameMadeDialog::RegisterTemplate(res);
  PkHomeDialog::RegisterTemplate(res);
  PkGameInfoDialog::RegisterTemplate(res);
  PkExitDialog::RegisterTemplate(res);
  PkEndDialog::RegisterTemplate(res);
  RegisterSettingsArt(res);
  LikeDialog::RegisterTemplate(res);
  ScoreDialog::RegisterTemplate(res);
  LanguageSetupDialog::RegisterTemplate(res);
  StartAniDialog::RegisterTemplate(res);
  GameEndDialog::RegisterTemplate(res);
  TipsUtil::RegisterTemplate(res);
  engine.RegisterScene(kLoadScene, BuildLoadScene);
  // The options are captured by value because this builder runs later, when the caller's object
  // may be gone.
  engine.RegisterScene(LoadScene::kMainScene, [options](eng::Node* root) { BuildGameScene(root, options); });
  engine.LoadScene(kLoadScene);
}

}  // namespace dp
