/*
 * Lets the player choose a difficulty and then starts the game, or moves on to the match dialog.
 * The slider is the centre of it: its value, from 0 for easy to 1 for hard, decides the mode, the
 * fading of the pictures and the place of the strip. While the slider is held, the strip follows
 * it; on release, a tween moves the strip and a routine moves the slider, both to the nearest
 * level. The mode goes into GameMg as soon as it changes, not when play is pressed.
 */
#include "shell/GameMadeDialog.h"

#include <algorithm>
#include <cmath>

#include "ads/AnalyticsMg.h"
#include "core/GameBoxMg.h"
#include "engine/assets/Resources.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuild.h"
#include "lang/LanguageMg.h"
#include "shell/DialogFrame.h"
#include "shell/UIMg.h"
#include "util/GameChrome.h"
#include "util/Palette.h"
#include "util/PictureBox.h"

namespace dp {
namespace {
constexpr const char* kTemplate = "Dialogs/GameMode";
constexpr float kPicture = 900;           // one difficulty picture's width
// The strip travels two picture widths: slider 0 gives x 0 (easy), 0.5 gives -900 (normal) and 1
// gives -1800 (hard).
constexpr float kStrip = 2 * kPicture;    // anchored x of the strip is -kStrip × the slider value
constexpr float kSnapSeconds = 1;

// One difficulty picture: a medal with as many stars as the level is hard.
void DrawLevel(eng::DrawList& d, eng::Vec2 min, eng::Vec2 size, eng::Color tint, int stars, eng::Color tone) {
  const eng::Vec2 c = min + size * 0.5f;
  const float r = std::min(size.x, size.y) * 0.42f;
  d.Circle(c + eng::Vec2{0, -r * 0.06f}, r, Palette::Shadow * tint);
  d.Circle(c, r, tone * tint);
  d.Ring(c, r * 0.86f, r * 0.06f, eng::Color(1, 1, 1, 0.6f * tint.a));
  // Three stars shrink so the outer ones keep clear of the ring.
  const float outer = r * (stars >= 3 ? 0.22f : 0.28f), gap = outer * 2.2f;
  const PictureBox canvas{{0, 0}, {1, 1}};
  // With three stars the gap is 0.484 r, so the outer tips reach 0.704 r, inside the ring at 0.86
  // r. At the larger size they would reach 0.896 r and cross it.
  for (int s = 0; s < stars; ++s) {
    // Centres the row on the medal: two stars sit half a gap to each side, three at -1, 0 and +1
    // gaps.
    eng::Vec2 at = c + eng::Vec2{(float(s) - float(stars - 1) / 2) * gap, 0};
    d.Polygon(canvas.Star(at, outer, outer * 0.43f, 5), eng::Color::White() * tint);
  }
}

eng::CanvasGroup* Level(eng::Node* strip, const char* name, int index, eng::Color tone) {
  // Children sit relative to the strip's centre: the middle picture is the normal one.
  auto* img = eng::UiBuild::MakeImage(name, strip, {kPicture * float(index - 1), 0}, {kPicture, 520});
  img->SetRaycastTarget(false);
  // The picture is drawn later, through this callback, so index and tone are captured by value.
  img->SetPicture([index, tone](eng::DrawList& d, eng::Vec2 min, eng::Vec2 size, eng::Color tint) {
    DrawLevel(d, min, size, tint, index + 1, tone);
  });
  return img->node()->AddComponent<eng::CanvasGroup>();
}

eng::Node* Build(eng::Node* parent) {
  eng::Node* root = DialogFrame::Root(parent, "GameMode");
  auto* view = root->AddComponent<GameMadeDialog>();
  view->IsOpenAni = true;
  eng::Node* box = DialogFrame::Panel(root, {960, 1400});

  eng::Node* window = eng::UiBuild::MakeNode("IcoView", box, {0, 260}, {kPicture, 560});
  window->AddComponent<eng::RectMask>();
  eng::Node* strip = eng::UiBuild::MakeNode("IcoMoveRt", window, {0, 0}, {kPicture * 3, 520});
  // Anchor and pivot are both on the left edge, so x 0 lines the easy picture up with the window.
  // The -kStrip * value formula depends on this.
  strip->SetAnchors({0, 0.5f}, {0, 0.5f});
  strip->SetPivot({0, 0.5f});
  strip->SetAnchoredPosition({0, 0});
  view->IcoMoveRt = strip;
  view->ico1Group = Level(strip, "Easy", 0, view->Color_Easy);
  view->ico2Group = Level(strip, "Normal", 1, view->Color_Normal);
  view->ico3Group = Level(strip, "Hard", 2, view->Color_Hard);

  view->ModeTxt = GameChrome::Label(box, "ModeTxt", "NORMAL", {0, -110}, {800, 130}, 90, Palette::Ink);
  view->ModeTxt->SetBold(true);
  auto* slider = eng::UiBuild::MakeSlider("SliderMode", box, {0, -280}, {760, 50}, Palette::Ink.WithAlpha(0.2f),
                                          view->Color_Normal);
  view->SliderMode = slider;
  view->SliderDi = slider->node()->GetComponent<eng::Image>();
  view->SliderDi->SetRoundRect(25);
  // The fill is looked up by name; if it is not found, SliderBar stays null and the later colour
  // change skips it.
  if (eng::Node* fill = slider->node()->FindDeep("Fill")) {
    view->SliderBar = fill->GetComponent<eng::Image>();
    if (view->SliderBar) view->SliderBar->SetRoundRect(25);
  }
  const auto* texts = DialogFrame::Texts();
  std::string go = texts && texts->ModeDialog ? texts->ModeDialog->btnPayTxt : "";
  view->BtnPalyGo = DialogFrame::ActionButton(box, "BtnPalyGo", {170, -520}, {460, 160}, view->Color_Normal,
                                              DialogFrame::Or(go, "PLAY"), Palette::InkOn(view->Color_Normal));
  view->BtnRetrunGo = DialogFrame::ActionButton(box, "BtnRetrunGo", {-290, -520}, {260, 160},
                                                Palette::Ink.WithAlpha(0.15f), "<", Palette::Ink);
  auto* focus = DialogFrame::Focus(root, {slider->node(), view->BtnRetrunGo.get(), view->BtnPalyGo.get()},
                                   view->BtnPalyGo.get(), view->BtnRetrunGo.get());
  eng::Ref<GameMadeDialog> self = view;
  // Lets the keys change the level while the slider has the focus. The callback tests its
  // reference before using the view.
  focus->SetAdjust(slider->node(), [self](int step) {
    if (self) self->StepDifficulty(step);
  });
  return root;
}
}  // namespace

void GameMadeDialog::RegisterTemplate(eng::Resources& r) { r.RegisterTemplate(kTemplate, Build); }

void GameMadeDialog::Start() {
  if (SliderMode) {
    // OnDisable removes these by position, so the order here (value, down, up) must match the one
    // there.
    subscriptions_.push_back(SliderMode->onValueChanged.Add([this](float v) { onSliderVal(v); }));
    subscriptions_.push_back(SliderMode->onDown.Add([this] { onSliderDown(); }));
    subscriptions_.push_back(SliderMode->onUp.Add([this] { onSliderUp(); }));
  }
  DialogFrame::OnClick(BtnRetrunGo.get(), [this] { Close(); });
  DialogFrame::OnClick(BtnPalyGo.get(), [this] { JoinGame(); });
}

void GameMadeDialog::OnDisable() {
  // Fewer than three entries means Start has not subscribed, so there is nothing to remove.
  if (SliderMode && subscriptions_.size() == 3) {
    SliderMode->onValueChanged.Remove(subscriptions_[0]);
    SliderMode->onDown.Remove(subscriptions_[1]);
    SliderMode->onUp.Remove(subscriptions_[2]);
  }
  subscriptions_.clear();
  // Reports the last chosen level whenever the dialog is disabled, whether or not a game was
  // started.
  const EAnalyticsEvent chosen = gameMode == EGameMode::hard    ? EAnalyticsEvent::GameType_hard
                                 : gameMode == EGameMode::easy ? EAnalyticsEvent::GameType_easy
                                                               : EAnalyticsEvent::GameType_normal;
  AnalyticsMg::Instance().LogEvent(chosen);
}

void GameMadeDialog::SetStripX(float x) {
  if (IcoMoveRt) IcoMoveRt->SetAnchoredPosition({x, IcoMoveRt->anchoredPosition().y});
}

void GameMadeDialog::ShowModeText(EGameMode mode) {
  static const char* const kWords[] = {"EASY", "NORMAL", "HARD"};
  // Indexing relies on EGameMode counting easy, normal, hard from 0, as does StepDifficulty. A
  // translation replaces the English word only if it is not empty.
  std::string words = kWords[int(mode)];
  if (langData) {
    const std::string& l = mode == EGameMode::easy ? langData->mode_EASY
                           : mode == EGameMode::hard ? langData->mode_HARD : langData->mode_NORMAL;
    if (!l.empty()) words = l;
  }
  if (ModeTxt) ModeTxt->SetText(words);
}

void GameMadeDialog::InitData() {
  auto& lang = Language::LanguageMg::Instance();
  if (lang.LanguageData) langData = lang.LanguageData->PublicString;
  // Starts from normal so that, should SetValue(0.5) signal a change, onSliderVal finds the same
  // mode and leaves the level stored in GameMg alone until it is read below.
  gameMode = EGameMode::normal;
  ShowModeText(EGameMode::normal);
  SetStripX(-kStrip * 0.5f);
  if (SliderMode) SliderMode->SetValue(0.5f);
  onModeChange(GameMg::Instance().GameMode);
  const float at = GameMg::Instance().GameMode == EGameMode::easy ? 0.f
                   : GameMg::Instance().GameMode == EGameMode::hard ? 1.f : 0.5f;
  SetStripX(-kStrip * at);
  if (SliderMode) SliderMode->SetValue(at);
}

void GameMadeDialog::onSliderVal(float val) {
  if (ico1Group && ico2Group && ico3Group) {
    // Cross-fades two neighbouring pictures between 0.3 and 1. At 0 easy is at 1 and normal at
    // 0.3, at 0.25 both are at 0.65, and at 0.5 normal is at 1; the upper half does the same for
    // normal and hard.
    if (val < 0.5f) {
      ico3Group->SetAlpha(0.3f);
      ico2Group->SetAlpha(0.3f + 1.4f * val);
      ico1Group->SetAlpha(1 - 1.4f * val);
    } else {
      ico3Group->SetAlpha(0.3f + 1.4f * (val - 0.5f));
      ico2Group->SetAlpha(1 - 1.4f * (val - 0.5f));
    }
  }
  // Each level owns the values nearest to it: below 0.25 is easy, from 0.75 up is hard, and the
  // rest is normal.
  EGameMode mode = val >= 0.75f ? EGameMode::hard : val >= 0.25f ? EGameMode::normal : EGameMode::easy;
  if (mode != gameMode) {
    gameMode = mode;
    onModeChange(mode);
  }
  StartRoutine(FollowFinger(val));
}

eng::Routine GameMadeDialog::FollowFinger(float val) {
  co_await eng::NextFrame();
  // Only a held slider drags the strip along. Value changes made by InitData, the keys or IRunBar
  // are left out, so they don't fight the tween from onSliderUp. Waiting a frame also lets
  // onSliderDown run first if the value signal comes ahead of it.
  if (sliderIsDown) SetStripX(-kStrip * val);
}

// Applies a level to the text, GameMg and the colours. It leaves gameMode alone; onSliderVal sets
// that before calling.
void GameMadeDialog::onModeChange(EGameMode mode) {
  ShowModeText(mode);
  GameMg::Instance().GameMode = mode;
  const eng::Color c = mode == EGameMode::hard ? Color_Hard : mode == EGameMode::normal ? Color_Normal : Color_Easy;
  if (SliderDi) SliderDi->SetColor(c.WithAlpha(0.35f));
  if (SliderBar) SliderBar->SetColor(c);
  if (BtnPalyGo)
    if (auto* img = BtnPalyGo->GetComponent<eng::Image>()) img->SetColor(c);
  ShowPlayLabelOn(c);
}

// The label stays dark on every difficulty's colour (white is faint on amber), dark enough to
// read on the red-orange of hard too.
void GameMadeDialog::ShowPlayLabelOn(eng::Color fill) {
  eng::Node* label = BtnPalyGo ? BtnPalyGo->Find("Text") : nullptr;
  if (auto* text = label ? label->GetComponent<eng::Text>() : nullptr) text->SetColor(Palette::InkOn(fill));
}

void GameMadeDialog::onSliderDown() {
  // Stops the settling routine, which would otherwise keep pulling the slider away from the
  // finger.
  CRunBar.Stop();
  sliderIsDown = true;
}

void GameMadeDialog::onSliderUp() {
  sliderIsDown = false;
  if (!SliderMode) return;
  const float v = SliderMode->value();
  float target = 0;
  EGameMode shown = EGameMode::easy;
  if (v >= 0.75f) {
    target = 1;
    shown = EGameMode::hard;
  } else if (v >= 0.25f) {
    target = 0.5f;
    shown = gameMode = EGameMode::normal;
  } else {
    gameMode = EGameMode::easy;
  }
  // Releasing at 0.6 sends the strip to -900 over one second, while IRunBar brings the slider to
  // 0.5 at its own pace.
  if (IcoMoveRt) eng::tween::AnchorMoveX(IcoMoveRt.get(), -kStrip * target, kSnapSeconds);
  ShowModeText(shown);
  CRunBar = StartRoutine(IRunBar(target));
}

// Covers a tenth of the remaining way each frame: from 0.6 towards 0.5 it goes 0.59, 0.581 and so
// on. Such steps only approach the target, so the loop ends once the value rounds to the same
// hundredth, here after about 29 frames. The pace depends on the frame rate.
eng::Routine GameMadeDialog::IRunBar(float b) {
  while (SliderMode && std::nearbyint(SliderMode->value() * 100) != b * 100) {
    co_await eng::NextFrame();
    // The slider may have gone during the wait, so it is tested again before use.
    if (!SliderMode) co_return;
    float v = SliderMode->value();
    SliderMode->SetValue(v + (b - v) * 0.1f);
  }
}

// A key moves the slider one level, then it settles as after a release.
void GameMadeDialog::StepDifficulty(int step) {
  if (!SliderMode) return;
  // Steps past either end stay there: hard plus one is still 2, which gives slider value 1.
  const int level = std::clamp(int(gameMode) + step, 0, 2);
  CRunBar.Stop();
  SliderMode->SetValue(float(level) * 0.5f);
  onSliderUp();
}

void GameMadeDialog::JoinGame() {
  // In a match the next stop is the match dialog, and no game is added here.
  if (GameMg::Instance().IsMatchMode) {
    if (auto* ui = UIMg::Instance()) ui->OpenDialog(ActivityUrls::PkGameInfo, false);
    return;
  }
  std::string name = OpenData && OpenData->GameInfo ? OpenData->GameInfo->PrefabName : "";
  if (auto* host = GameBoxMg::Instance()) host->AddGame(name);
}

}  // namespace dp
