/*
 * Builds the tip card as a template, then shows, times and removes copies of it. Msg creates a
 * card, fills in its texts and calls StartScale, which is a toggle: the first call opens the card
 * and the next one, from HideNow, closes it. The close button, the show timer and TipsUtil::Hide
 * all end in HideNow. RegisterTemplate has to run before Msg can create a card.
 */
#include "util/TipsUtil.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/base/Trace.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lang/LanguageMg.h"
#include "util/GameChrome.h"
#include "util/Palette.h"

namespace dp {
namespace {
// Seconds from the start of scaling out to the node's destruction, which leave the closing time to
// play.
constexpr float kDestroyAfterHide = 2;

eng::Node* BuildFrame(eng::Node* parent) {
  eng::Node* root = eng::Node::Create("TipsFrame", parent);
  root->SetSize({900, 420});
  auto* card = root->AddComponent<eng::Image>();
  card->SetRoundRect(50);
  card->SetColor(Palette::Paper);
  card->SetOutline(8, Palette::Gold);
  card->SetShadow({0, -14}, 26, Palette::Shadow);
  // A tip only tells: taps pass through it to what lies beneath, all but its close button's.
  card->SetRaycastTarget(false);
  auto* frame = root->AddComponent<InfoTipsFrameScale>();
  frame->target = root;
  frame->text_TipsTitle = GameChrome::Label(root, "Title", "", {0, 130}, {800, 100}, 64, Palette::Ink);
  frame->text_TipsTitle->SetBold(true);
  frame->text_TipsContent = GameChrome::Label(root, "Content", "", {0, -40}, {800, 220}, 52, Palette::Ink);
  frame->text_TipsContent->SetWrap(true);
  frame->text_TipsTitle->SetRaycastTarget(false);
  frame->text_TipsContent->SetRaycastTarget(false);
  frame->btnClose = GameChrome::CloseButton(root, "btnClose", {390, 150});
  return root;
}
}  // namespace

void InfoTipsFrameScale::Start() {
  if (btnClose)
    if (auto* b = btnClose->GetComponent<eng::Button>()) b->onClick.Add([this] { HideNow(); });
}

void InfoTipsFrameScale::StartScale() {
  if (target) target->SetActive(true);
  switch (_ScaleType) {
    case ScaleType::UpAndDown: UpAndDown(); break;
    case ScaleType::LeftAndRight: leftAndRight(); break;
    default: ScaleMenu(); break;
  }
}

void InfoTipsFrameScale::DisplayTipsFrameTextContent(const std::string& contents, const std::string& title,
                                                     float time) {
  if (!text_TipsTitle || !text_TipsContent) return;
  text_TipsTitle->SetText(title);
  text_TipsContent->SetText(contents);
  // With a time of zero or less no countdown starts, and the tip stays until its button or
  // TipsUtil::Hide closes it.
  if (time > 0) StartRoutine(HideLater(time));
}

eng::Routine InfoTipsFrameScale::HideLater(float seconds) {
  co_await eng::WaitSeconds{seconds};
  HideNow();
}

void InfoTipsFrameScale::HideNow() {
  // Closed by its button or sent away early, a tip is already on its way out.
  if (!_IsScaleMark) return;
  // As this toggles, a call on a tip already closing would open it again, so the check above must
  // come first.
  StartScale();
  // The node may go before the delay ends, with its parent for example; the Ref then tests false
  // and nothing is destroyed twice.
  eng::Ref<eng::Node> self = node();
  eng::tween::DelayedCall(self.get(), kDestroyAfterHide, [self] { if (self) self->Destroy(); });
}

void TipsUtil::Msg(const std::string& contents, const std::string&, eng::Node* parent, float showTime) {
  auto& engine = eng::Engine::Get();
  if (!parent) parent = engine.scene().root()->FindDeep("Canvas");
  if (!parent) return;
  eng::Node* n = engine.resources().Instantiate(kTemplate, parent);
  if (!n) return;
  n->SetLocalPosition({0, 0});
  n->SetLocalScale(0.f);
  auto* frame = n->GetComponent<InfoTipsFrameScale>();
  if (!frame) return;
  // Only the latest tip is remembered; an earlier one still closes by its own timer or button but
  // is out of Hide's reach.
  _InfoTipsFrame = frame;
  auto& lang = Language::LanguageMg::Instance();
  // Without language data or its tips section the title stays empty and the tip still shows.
  std::string title = lang.LanguageData && lang.LanguageData->TipsMsg ? lang.LanguageData->TipsMsg->Prompt : "";
  frame->DisplayTipsFrameTextContent(contents, title, showTime);
  frame->StartScale();
  eng::Trace::Emit("tip", {{"text", contents}});
}

void TipsUtil::Hide() {
  InfoTipsFrameScale* frame = _InfoTipsFrame.get();
  if (frame && frame->IsShown()) frame->HideNow();
}

void TipsUtil::RegisterTemplate(eng::Resources& r) { r.RegisterTemplate(kTemplate, BuildFrame); }

}  // namespace dp
