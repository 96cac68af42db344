/*
 * Builds the home screen's gear with its drop-down box and runs the switches in it. Build creates
 * the nodes and fills the component's references, which Start then needs to apply the current
 * settings and subscribe the buttons. A toggle flips the live setting, has it stored and refreshes
 * its own row, so that the picture follows the state. Child nodes are found again by the names
 * "ban" and "Icon", which must stay the same in the building and refreshing code.
 */
#include "shell/SetupMg.h"

#include "catalog/ConfigData.h"
#include "catalog/LocalStorageUtil.h"
#include "core/PadKeys.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuild.h"
#include "lang/LanguageMg.h"
#include "shell/AppSettings.h"
#include "shell/UIMg.h"
#include "util/GameChrome.h"
#include "util/Palette.h"
#include "util/TipsUtil.h"

namespace dp {
namespace {
// A step of 175 for icons of 150 leaves 25 units between rows.
constexpr float kIcon = 150, kStep = 175;
// Must equal the number of IconButton rows made in Build, since the box height and the first row's
// position come from it.
constexpr int kRows = 7;

// Makes one round button of the list. A null picture leaves out the icon, as the frame-rate row
// does to show a number instead; withBan adds the crossed-out overlay that ShowBan switches.
eng::Node* IconButton(eng::Node* parent, const char* name, const char* picture, eng::Vec2 at, bool withBan) {
  auto* b = eng::UiBuild::MakeButton(name, parent, at, {kIcon, kIcon}, Palette::Paper);
  b->node()->GetComponent<eng::Image>()->SetEllipse();
  if (picture) eng::UiBuild::MakeImage("Icon", b->node(), {0, 0}, {kIcon * 0.8f, kIcon * 0.8f})->SetPicture(picture);
  if (withBan) {
    auto* ban = eng::UiBuild::MakeImage("ban", b->node(), {0, 0}, {kIcon * 0.9f, kIcon * 0.9f});
    ban->SetPicture("Home/Ban");
    ban->SetRaycastTarget(false);
  }
  // The pictures lie over the button and must not take the taps meant for it.
  for (auto& c : b->node()->children())
    if (auto* img = c->GetComponent<eng::Image>()) img->SetRaycastTarget(false);
  return b->node();
}
}  // namespace

SetupMg* SetupMg::Build(eng::Node* home) {
  eng::Node* corner = eng::UiBuild::MakeNode("Setup", home, {0, 0}, {kIcon, kIcon});
  corner->SetAnchors({1, 1}, {1, 1});
  corner->SetAnchoredPosition({-110, -110});
  auto* setup = corner->AddComponent<SetupMg>();
  auto* gear = eng::UiBuild::MakeButton("BtnSetup", corner, {0, 0}, {kIcon, kIcon}, Palette::BlueDeep);
  gear->node()->GetComponent<eng::Image>()->SetEllipse();
  auto* gearIcon = eng::UiBuild::MakeImage("Icon", gear->node(), {0, 0}, {kIcon * 0.8f, kIcon * 0.8f});
  gearIcon->SetPicture("Home/Gear");
  gearIcon->SetRaycastTarget(false);
  setup->BtnSetup = gear->node();

  // The box hangs from just under the gear, one step per row.
  auto* box = eng::UiBuild::MakeImage("ContentBox", corner, {0, -kStep * (0.1f + kRows * 0.5f) - 40},
                                      {kIcon + 40, kStep * kRows + 30}, Palette::BlueDeep.WithAlpha(0.92f));
  // Half the width as radius turns the short ends into half circles.
  box->SetRoundRect((kIcon + 40) / 2);
  setup->ContentBox = setup->nrBoxRt = box->node();
  eng::Node* list = eng::UiBuild::MakeNode("listRt", box->node(), {0, 0}, {kIcon, kStep * kRows});
  setup->listRt = list;
  // Centres the rows on the list: the first is at 175 * 6 / 2 = 525, and each y -= kStep below
  // moves down one, ending at -525. The order of the calls is the order on screen.
  float y = kStep * (kRows - 1) * 0.5f;
  setup->BtnSound = IconButton(list, "BtnSound", "Home/IcoSound", {0, y}, true);
  setup->BtnShake = IconButton(list, "BtnShake", "Home/IcoShake", {0, y -= kStep}, true);
  setup->BtnFps = IconButton(list, "BtnFps", nullptr, {0, y -= kStep}, false);
  // The text is a placeholder until Init runs ApplyFps.
  setup->fpsTxt = GameChrome::Label(setup->BtnFps.get(), "fpsTxt", "60", {0, 0}, {130, 100}, 60, Palette::Ink);
  setup->fpsTxt->SetBold(true);
  setup->BtnPads = IconButton(list, "BtnPads", "Home/PadsRedBlue", {0, y -= kStep}, false);
  setup->BtnFk = IconButton(list, "BtnFk", "Home/IcoFeedback", {0, y -= kStep}, false);
  setup->BtnScore = IconButton(list, "BtnScore", "Home/StarFull", {0, y -= kStep}, false);
  setup->BtnShare = IconButton(list, "BtnShare", "Home/IcoShare", {0, y -= kStep}, false);
  return setup;
}

// Init comes first so that the box is hidden and the rows show the current settings before a tap
// can arrive. The handlers capture this, and OnDestroy clears them.
void SetupMg::Start() {
  Init();
  buttons_.Add(BtnSetup.get(), [this] { ToggleBox(); });
  buttons_.Add(BtnSound.get(), [this] { ToggleSound(); });
  buttons_.Add(BtnShake.get(), [this] { ToggleShake(); });
  buttons_.Add(BtnFps.get(), [this] { ToggleFps(); });
  buttons_.Add(BtnPads.get(), [this] { TogglePads(); });
  buttons_.Add(BtnFk.get(), [] { AppSettings::Open(AppSettings::Instance().privacyPolicyUrl, "feedback"); });
  buttons_.Add(BtnScore.get(), [] {
    // Passing false for closeAll keeps the home screen open beneath the rating dialog.
    if (auto* ui = UIMg::Instance()) ui->OpenDialog(ActivityUrls::ScoreView, false);
  });
}

// Brings the view in line with the settings without changing them. ApplyFps also hands the chosen
// rate to the engine, so this is more than a redraw.
void SetupMg::Init() {
  if (ContentBox) ContentBox->SetActive(false);
  auto& c = ConfigData::Instance();
  ShowBan(BtnSound.get(), !c.IsSound);
  ShowBan(BtnShake.get(), !c.IsShake);
  ApplyFps();
  ShowPads();
}

// A null button or one without a "ban" child is passed over.
void SetupMg::ShowBan(eng::Node* button, bool off) {
  if (eng::Node* ban = button ? button->Find("ban") : nullptr) ban->SetActive(off);
}

void SetupMg::ToggleBox() {
  IsShow = !IsShow;
  if (ContentBox) ContentBox->SetActive(IsShow);
  // While this flag is set, UIMg skips the ad it may show when the app returns to the foreground.
  if (auto* ui = UIMg::Instance()) ui->IsUnLockDialog = IsShow;
}

void SetupMg::ToggleSound() {
  auto& c = ConfigData::Instance();
  c.IsSound = !c.IsSound;
  // The stored value is inverted: switching sound off writes true. Code that reads the key must
  // negate it.
  LocalStorageUtil::SetBool(LocalStorageKey::SOUNDKEY, !c.IsSound);
  ShowBan(BtnSound.get(), !c.IsSound);
}

void SetupMg::ToggleShake() {
  auto& c = ConfigData::Instance();
  c.IsShake = !c.IsShake;
  // Inverted like the sound key, so true means vibration is off.
  LocalStorageUtil::SetBool(LocalStorageKey::SHAKEKEY, !c.IsShake);
  ShowBan(BtnShake.get(), !c.IsShake);
}

void SetupMg::ToggleFps() {
  auto& c = ConfigData::Instance();
  c.IsFps = !c.IsFps;
  // Inverted as well: dropping to 30 frames writes true.
  LocalStorageUtil::SetBool(LocalStorageKey::CloseFPS, !c.IsFps);
  ApplyFps();
}

void SetupMg::TogglePads() {
  // PadKeys holds the order itself; the picture and the message both read it after the swap, so
  // they show the new one.
  PadKeys::SetSwapped(!PadKeys::Swapped());
  ShowPads();
  TipsUtil::Instance().Msg(Language::PadOrderText(PadKeys::Swapped()));
}

void SetupMg::ShowPads() {
  eng::Node* icon = BtnPads ? BtnPads->Find("Icon") : nullptr;
  auto* image = icon ? icon->GetComponent<eng::Image>() : nullptr;
  // Swapped means pad 1 plays blue, so the blue pad is drawn on top.
  if (image) image->SetPicture(PadKeys::Swapped() ? "Home/PadsBlueRed" : "Home/PadsRedBlue");
}

void SetupMg::ApplyFps() {
  int fps = ConfigData::Instance().IsFps ? 60 : 30;
  eng::Engine::Get().time().SetTargetFrameRate(fps);
  if (fpsTxt) fpsTxt->SetText(std::to_string(fps));
}

}  // namespace dp
