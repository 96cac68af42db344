/*
 * Shows the countdown over the board and then starts the game. RegisterTemplate supplies the three
 * number pictures and the node tree; once a view is set up, InitView launches RunAni, which steps
 * through the numbers with Show, calls the host's GameStart and closes the view.
 */
#include "shell/StartAniDialog.h"

#include <string>

#include "core/GameBoxMg.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "util/Palette.h"

namespace dp {
namespace {
// Seconds each number stays up; the last one is a hair shorter so that play begins on the beat.
constexpr float kThree = 0.75f, kTwo = 0.5f, kOne = 0.53999996f;
// UIMg looks templates up as "Dialogs/" plus the dialog's name and refuses to open one whose path
// is not registered.
constexpr const char* kTemplate = "Dialogs/GameStartAni";

void DrawNumber(eng::DrawList& d, eng::Vec2 min, eng::Vec2 size, eng::Color tint, int n) {
  const eng::Vec2 c = min + size * 0.5f;
  const float r = size.x * 0.5f;
  d.Circle(c + eng::Vec2{0, -r * 0.06f}, r, Palette::Shadow * tint);
  d.Circle(c, r, Palette::Paper * tint);
  d.Ring(c, r * 0.86f, r * 0.1f, (n == 1 ? Palette::Gold : n == 2 ? Palette::Blue : Palette::Red) * tint);
  eng::TextStyle style;
  style.size = size.y * 0.62f;
  style.bold = true;
  style.color = Palette::Ink * tint;
  d.Text(std::to_string(n), min, size, style);
}
}  // namespace

void StartAniDialog::RegisterTemplate(eng::Resources& r) {
  // The paths built here must match those in numArr below. The number is captured by value because
  // the drawing happens after the loop has ended.
  for (int n = 1; n <= 3; ++n)
    r.RegisterPicture("GameAssets/Countdown" + std::to_string(n),
                      [n](eng::DrawList& d, eng::Vec2 min, eng::Vec2 size, eng::Color tint) { DrawNumber(d, min, size, tint, n); });
  r.RegisterTemplate(kTemplate, [](eng::Node* parent) {
    eng::Node* root = eng::Node::Create("GameStartAni", parent);
    root->Stretch();
    auto* dim = root->AddComponent<eng::Image>();
    dim->SetColor(Palette::Night.WithAlpha(0.45f));  // also keeps taps off the board until play
    eng::Node* num = eng::Node::Create("NumImg", root);
    num->SetSize({560, 560});
    auto* view = root->AddComponent<StartAniDialog>();
    view->NumImg = num->AddComponent<eng::Image>();
    view->NumImg->SetRaycastTarget(false);
    view->numArr = {"GameAssets/Countdown1", "GameAssets/Countdown2", "GameAssets/Countdown3"};
    view->audioSource = root->AddComponent<eng::AudioSource>();
    view->audioSource->clip = eng::Engine::Get().resources().LoadClip("Sound/countdown");
    return root;
  });
}

// Takes an index into numArr, not the number shown: 2 displays the three. The index is not
// checked.
void StartAniDialog::Show(int i) {
  if (!NumImg) return;
  NumImg->SetPicture(numArr[size_t(i)]);
  eng::Node* n = NumImg->node();
  // Stops the previous pop so that two tweens do not drive the same scale. The new one takes 0.3
  // seconds, less than the shortest wait between numbers.
  eng::tween::Kill(n);
  n->SetLocalScale(1.35f);
  eng::tween::Scale(n, 1.f, 0.3f)->SetEase(eng::Ease::OutBack);
}

void StartAniDialog::InitView() {
  // RunAni waits a frame before its first Show, so the three is set here to keep the image from
  // starting without a picture.
  if (NumImg) NumImg->SetPicture(numArr[2]);
  StartRoutine(RunAni());
}

eng::Routine StartAniDialog::RunAni() {
  if (audioSource) audioSource->Play();
  co_await eng::NextFrame();
  Show(2);
  co_await eng::WaitSeconds{kThree};
  Show(1);
  co_await eng::WaitSeconds{kTwo};
  Show(0);
  co_await eng::WaitSeconds{kOne};
  // Reached 0.75 + 0.5 + 0.54 = 1.79 seconds after the first Show. Without a host no game starts,
  // but the view still closes.
  if (auto* host = GameBoxMg::Instance()) host->GameStart();
  Close();
}

}  // namespace dp
