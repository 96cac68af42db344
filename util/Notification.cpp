/*
 * Builds a message window in code, shows it with a short pop-in and decides what a tap on the mask
 * behind it does. Create makes the nodes, Init fills in the text, picks the buttons and starts the
 * pop-in, and Start connects the mask. Init has to run before the mask is tapped, because it
 * records the rest position and the two flags that OnMask reads.
 */
#include "util/Notification.h"

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuild.h"
#include "util/GameChrome.h"
#include "util/Palette.h"

namespace dp {
namespace {
constexpr float kPopSeconds = 0.25f;
constexpr float kStartScale = 0.2f;
}  // namespace

Notification* Notification::Create(eng::Node* parent, const std::string& confirmLabel, const std::string& cancelLabel) {
  eng::Node* root = eng::UiBuild::MakeStretched("Notification", parent);
  auto* n = root->AddComponent<Notification>();
  n->mask_button = eng::UiBuild::MakeButton("Mask", root, {0, 0}, root->size(), Palette::Night.WithAlpha(0.6f));
  eng::Node* win = eng::Node::Create("Window", root);
  win->SetSize({900, 560});
  auto* card = win->AddComponent<eng::Image>();
  card->SetRoundRect(50);
  card->SetColor(Palette::Paper);
  card->SetShadow({0, -14}, 26, Palette::Shadow);
  n->window = win;
  n->canvasGroup = win->AddComponent<eng::CanvasGroup>();
  n->text = GameChrome::Label(win, "Text", "", {0, 80}, {800, 300}, 54, Palette::Ink);
  n->text->SetWrap(true);
  n->confirm_button = eng::UiBuild::MakeButton("Confirm", win, {200, -180}, {340, 130}, Palette::Blue, confirmLabel, 52,
                                               eng::Color::White());
  n->cancel_button = eng::UiBuild::MakeButton("Cancel", win, {-200, -180}, {340, 130}, Palette::Red, cancelLabel, 52,
                                              eng::Color::White());
  // 65 is half the button height of 130, which rounds the short sides fully.
  for (auto* b : {n->confirm_button.get(), n->cancel_button.get()})
    if (auto* img = b->node()->GetComponent<eng::Image>()) img->SetRoundRect(65);
  return n;
}

void Notification::Init(const std::string& message, bool enableConfirm, bool enablecancel, bool interactable) {
  if (text) text->SetText(message);
  interactable_ = interactable;
  // A window that is not interactable shows neither button, and OnMask then shakes it instead of
  // closing it.
  const bool confirm = enableConfirm && interactable;
  const bool cancel = enablecancel && interactable;
  anyButton_ = enableConfirm || enablecancel;
  if (confirm_button) confirm_button->node()->SetActive(confirm);
  if (cancel_button) cancel_button->node()->SetActive(cancel);
  if (!window) return;
  // The window pops in from small; it takes no taps until it has arrived.
  if (canvasGroup) canvasGroup->SetBlocksRaycasts(false);
  // Saved before any shake moves the window, since OnMask puts it back here.
  rest_ = window->localPosition();
  window->SetLocalScale(kStartScale);
  eng::Ref<eng::CanvasGroup> group = canvasGroup;
  // The callback holds its own handle instead of this, so it does nothing if the group is
  // destroyed before the 0.25 seconds are over.
  eng::tween::Scale(window.get(), 1.f, kPopSeconds)->OnComplete([group] { if (group) group->SetBlocksRaycasts(true); });
}

void Notification::Start() {
  if (mask_button) mask_button->onClick.Add([this] { OnMask(); });
}

void Notification::OnMask() {
  if (interactable_ && !anyButton_) {
    node()->Destroy();
    return;
  }
  if (!window) return;
  // A new shake starts from the window's rest, so taps in a row never walk it off its place.
  eng::tween::Kill(window.get());
  window->SetLocalPosition(rest_);
  // The kill may have cut the pop-in short, so its end state, full size and taking taps, is set by
  // hand.
  window->SetLocalScale(1.f);
  if (canvasGroup) canvasGroup->SetBlocksRaycasts(true);
  eng::tween::ShakePosition(window.get(), 0.5f, 5, 10, 90);
}

}  // namespace dp
