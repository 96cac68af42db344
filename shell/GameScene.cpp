/*
 * Builds the home screen's node tree in code, then runs its tally, buttons, banner and music.
 * Build creates the nodes and stores those the view needs in its fields, which have to be filled
 * before InitData subscribes the buttons and InitView writes the tally. Update decides from the
 * number of open dialogs whether the home music may play. OnDisable takes back the banner and the
 * button subscriptions.
 */
#include "shell/GameScene.h"

#include "ads/AdsMg.h"
#include "ads/AnalyticsMg.h"
#include "ads/NativeAdsMg.h"
#include "catalog/LocalStorageUtil.h"
#include "core/MatchMg.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Trace.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuild.h"
#include "lang/LanguageMg.h"
#include "shell/DialogFrame.h"
#include "shell/GameListBar.h"
#include "shell/GameListMg.h"
#include "shell/SetupMg.h"
#include "shell/UIMg.h"
#include "util/GameChrome.h"
#include "util/Palette.h"
#include "util/ScaleAni.h"
#include "util/SoundUtil.h"

namespace dp {
namespace {
constexpr const char* kTemplate = "Dialogs/GameHome";
constexpr float kMusicDelay = 0.3f;  // seconds alone on screen before the music starts
constexpr float kListWidth = 1080, kListHeight = 1280;  // clear of the banner strip

eng::Node* Role(eng::Node* parent, const char* name, const char* picture, float x) {
  auto* img = eng::UiBuild::MakeImage(name, parent, {x, 800}, {300, 300});
  img->SetPicture(picture);
  img->node()->AddComponent<ScaleAni>();  // the champions bounce when poked
  return img->node();
}

eng::Text* Grade(eng::Node* parent, const char* name, float x, eng::Color deep) {
  auto* t = GameChrome::Label(parent, name, "0", {x, 570}, {300, 170}, 140, eng::Color::White());
  t->SetBold(true);
  t->SetOutline(8, deep);
  return t;
}

eng::Node* MatchButton(eng::Node* root) {
  auto* b = eng::UiBuild::MakeButton("matchGo", root, {0, 370}, {600, 130}, Palette::Gold);
  auto* img = b->node()->GetComponent<eng::Image>();
  img->SetRoundRect(70);
  img->SetShadow({0, -12}, 20, Palette::Shadow);
  img->SetOutline(6, eng::Color(1, 1, 1, 0.9f));
  std::string words = "TOURNAMENT";
  auto& lang = Language::LanguageMg::Instance();
  // Each level of the language data can be absent, so it is tested before the next is read; an
  // empty text also keeps the built-in word.
  if (lang.LanguageData && lang.LanguageData->HomeDialog && !lang.LanguageData->HomeDialog->pkTxt.empty())
    words = lang.LanguageData->HomeDialog->pkTxt;
  auto* label = GameChrome::Label(b->node(), "Text", words, {0, 0}, {560, 120}, 64, Palette::Ink);
  label->SetBold(true);
  return b->node();
}

// The house ad for one of our games: its tile picture with an "AD" tag; a tap opens that
// game's information dialog.
eng::Node* NativeAdIcon(eng::Node* root) {
  // The tournament button ends at x 300 (half of its 600) and this icon begins at 390, so the two
  // share a row with 90 units between them.
  auto* icon = eng::UiBuild::MakeImage("NativeAdIcon", root, {450, 370}, {120, 120});
  icon->SetRoundRect(24);
  icon->node()->AddComponent<eng::Button>();
  auto* tag = eng::UiBuild::MakeImage("AdTag", icon->node(), {-34, 50}, {64, 36}, Palette::Gold);
  tag->SetRoundRect(12);
  // The tag must not catch the pointer, or a tap on it would miss the icon's button.
  tag->SetRaycastTarget(false);
  GameChrome::Label(tag->node(), "Text", Language::Label(&Language::ILabels::ad, "AD"), {0, 0}, {60, 32}, 26, Palette::Ink)
      ->SetBold(true);
  root->AddComponent<NativeAdsMg>()->icon = icon;
  return icon->node();
}

eng::ScrollView* BuildList(eng::Node* root) {
  // Centred at -390 and 1280 high, the list reaches from -1030 up to 250, which leaves 55 units to
  // the tournament button's lower edge at 305 (370 - 65).
  auto* scroll = eng::UiBuild::MakeScrollView("GameList", root, {0, -390}, {kListWidth, kListHeight}, kListHeight);
  eng::Node* content = scroll->content();
  auto* list = content->AddComponent<GameListMg>();
  eng::Node* track = eng::UiBuild::MakeNode("barRt", scroll->node(), {0, 0}, {14, kListHeight - 80});
  track->SetAnchors({1, 0.5f}, {1, 0.5f});
  // Anchor and pivot are both on the right edge, so an x of 50 puts the 14 wide track 36 to 50
  // units outside the list.
  track->SetPivot({1, 0.5f});
  track->SetAnchoredPosition({50, 0});  // slid out until the player is on the list
  auto* rail = track->AddComponent<eng::Image>();
  rail->SetRoundRect(7);
  rail->SetColor(eng::Color(1, 1, 1, 0.25f));
  rail->SetRaycastTarget(false);
  auto* thumb = eng::UiBuild::MakeImage("Thumb", track, {0, 0}, {14, 220}, eng::Color(1, 1, 1, 0.85f));
  thumb->SetRoundRect(7);
  thumb->SetRaycastTarget(false);
  auto* bar = scroll->node()->AddComponent<GameListBar>();
  bar->barRt = track;
  bar->contentRt = content;
  bar->scrollRect = scroll;
  bar->mGameListMg = list;
  return scroll;
}

// The first game in sight, so a player coming back to a scrolled list starts where they look.
eng::Node* FirstGameInView(eng::ScrollView* scroll) {
  // An entry counts as in sight when its centre, taken to world space, lies in the scroll view's
  // rectangle. An empty list gives null, and a list with no centre in sight gives its first entry.
  eng::Node* list = scroll ? scroll->content() : nullptr;
  if (!list || list->childCount() == 0) return nullptr;
  for (auto& entry : list->children())
    if (scroll->node()->ContainsWorldPoint(entry->TransformPoint(entry->rectMin() + entry->size() * 0.5f)))
      return entry.get();
  return list->child(0);
}

// Reading order: the corner buttons, the settings column under the gear, the tournament row,
// then the games. Escape closes the settings column when it is open, and does nothing else.
void DeclareFocus(eng::Node* root, eng::Node* globe, SetupMg* setup, eng::Node* match, eng::Node* adIcon,
                  eng::ScrollView* list) {
  auto* focus = DialogFrame::Focus(root, {globe, setup->BtnSetup.get(), setup->BtnSound.get(), setup->BtnShake.get(),
                                          setup->BtnFps.get(), setup->BtnFk.get(), setup->BtnScore.get(),
                                          setup->BtnShare.get(), match, adIcon},
                                   nullptr, nullptr);
  focus->AddChildrenOf(list->content());
  // The navigator keeps these closures, so they hold Refs that are tested before use instead of
  // raw pointers.
  eng::Ref<eng::ScrollView> scroll = list;
  focus->SetStart([scroll] { return FirstGameInView(scroll.get()); });
  eng::Ref<SetupMg> settings = setup;
  eng::Ref<eng::FocusNavigator> self = focus;
  focus->SetBack([settings, self] {
    if (!settings || !settings->IsShow || !self) return false;
    // The focus goes to the gear first, so it does not stay on a button of the column that the
    // press closes.
    self->Focus(settings->BtnSetup.get());
    return self->Press(settings->BtnSetup.get());
  });
}

eng::Node* Build(eng::Node* parent) {
  eng::Node* root = eng::UiBuild::MakeStretched("GameHome", parent);
  GameChrome::Backdrop(root);
  auto* title = GameChrome::Label(root, "Title", "DUEL PARTY", {0, 1060}, {760, 200}, 120, eng::Color::White());
  title->SetBold(true);
  title->SetOutline(8, Palette::Shadow);
  auto* view = root->AddComponent<GameScene>();
  view->redRoleRt = Role(root, "redRoleRt", "Home/RedRole", -300);
  view->blueRoleRt = Role(root, "blueRoleRt", "Home/BlueRole", 300);
  view->RedGradeText = Grade(root, "RedGradeText", -300, Palette::RedDeep);
  view->BlueGradeText = Grade(root, "BlueGradeText", 300, Palette::BlueDeep);
  GameChrome::Label(root, "Vs", "VS", {0, 700}, {240, 160}, 110, Palette::Gold)->SetBold(true);
  view->matchGo = MatchButton(root);
  eng::ScrollView* list = BuildList(root);
  eng::Node* adIcon = NativeAdIcon(root);
  SetupMg* setup = SetupMg::Build(root);  // after the ad icon: the open settings column lies over it
  auto* globe = eng::UiBuild::MakeButton("BtnLanguage", root, {0, 0}, {150, 150}, Palette::BlueDeep);
  globe->node()->SetAnchors({0, 1}, {0, 1});
  globe->node()->SetAnchoredPosition({110, -110});
  globe->node()->GetComponent<eng::Image>()->SetEllipse();
  auto* globeIcon = eng::UiBuild::MakeImage("Icon", globe->node(), {0, 0}, {130, 130});
  globeIcon->SetPicture("Home/Globe");
  globeIcon->SetRaycastTarget(false);
  view->languageGo = globe->node();
  DeclareFocus(root, globe->node(), setup, view->matchGo.get(), adIcon, list);
  view->audioSource = root->AddComponent<eng::AudioSource>();
  // The clip is only assigned here; Update starts it. The Music channel is the one whose mute
  // PlayBgm checks.
  view->audioSource->clip = eng::Engine::Get().resources().LoadClip("Sound/bg");
  view->audioSource->channel = eng::AudioChannel::Music;
  return root;
}
}  // namespace

void GameScene::RegisterTemplate(eng::Resources& r) { r.RegisterTemplate(kTemplate, Build); }

void GameScene::InitData() {
  buttons_.Add(matchGo.get(), [this] { OnMatch(); });
  buttons_.Add(languageGo.get(), [] {
    if (auto* ui = UIMg::Instance()) ui->OpenDialog(ActivityUrls::SelLanguageView, false);
  });
}

void GameScene::InitView() {
  SetPkGrade();
  AdsMg::Instance().ShowBanner();
  eng::Engine::Get().time().SetTimeScale(1);
}

void GameScene::Start() { LocalStorageUtil::SetBool(LocalStorageKey::OldUser, true); }

// With red 3 and blue 2 the red character pulses; on a tie, 0 to 0 included, neither does.
void GameScene::SetPkGrade() {
  auto& m = MatchMg::Instance();
  if (RedGradeText) RedGradeText->SetText(std::to_string(m.GradeRed));
  if (BlueGradeText) BlueGradeText->SetText(std::to_string(m.GradeBlue));
  eng::Trace::Emit("tally", {{"red", m.GradeRed}, {"blue", m.GradeBlue}});
  if (m.GradeRed > m.GradeBlue) OnRoleWin(redRoleRt.get());
  else if (m.GradeBlue > m.GradeRed) OnRoleWin(blueRoleRt.get());
}

void GameScene::OnRoleWin(eng::Node* tf) {
  if (!tf) return;
  // One pulse of a second in all: half a second up to 1.2, half a second back to 1.
  auto seq = eng::tween::NewSequence(tf);
  seq->Append(eng::tween::Scale(tf, 1.2f, 0.5f));
  seq->Append(eng::tween::Scale(tf, 1.f, 0.5f));
}

void GameScene::OnMatch() {
  AdsMg::Instance().ShowInterstitialAd();
  SoundUtil::Instance().PlaySoundClip(ESoundName::game_sound_tap, 1);
  MatchMg::Instance().MatchPk();
  AnalyticsMg::Instance().LogEvent("Enter_Tournament");
}

// A count above 1 means a dialog lies over the home screen. The music then stops and joinTime
// returns to 0, so the full 0.3 seconds have to pass again after that dialog closes. Without a
// UIMg the screen counts as alone.
void GameScene::Update() {
  auto* ui = UIMg::Instance();
  if (ui && ui->GetDialogCount() > 1) {
    StopBgm();
    joinTime = 0;
    return;
  }
  joinTime += eng::Engine::Get().time().deltaTime();
  if (joinTime > kMusicDelay) PlayBgm();
}

// Called each frame once the delay is over, so a change of the mute setting takes effect by the
// next frame. The isPlaying test keeps those calls from starting the clip over.
void GameScene::PlayBgm() {
  if (eng::Engine::Get().audio().IsMuted(eng::AudioChannel::Music)) {
    StopBgm();
    return;
  }
  if (audioSource && !audioSource->isPlaying()) audioSource->Play();
}

// Leaves joinTime alone: after an unmute the music returns without a new delay, while Update
// resets the time itself when a dialog opens.
void GameScene::StopBgm() {
  if (audioSource && audioSource->isPlaying()) audioSource->Stop();
}

void GameScene::OnDisable() {
  AdsMg::Instance().HideBanner();
  // The match handler captures this, so the subscriptions must not outlive the view.
  buttons_.Clear();
}

}  // namespace dp
