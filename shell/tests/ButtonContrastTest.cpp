// Dark labels on coloured buttons read clearly (4.5 : 1 at least) on every fill they take.
#include <gtest/gtest.h>

#include <string>

#include "core/DialogService.h"
#include "core/MatchMg.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/GameMadeDialog.h"
#include "shell/UIMg.h"
#include "tests/fixtures/InProcessGame.h"
#include "util/Palette.h"

namespace {
using testing_support::InProcessGame;

// Blends a fill onto an opaque backdrop channel by channel; under's own alpha is ignored. Black at
// alpha 0.25 over white gives 0 * 0.25 + 1 * 0.75 = 0.75 in each channel.
eng::Color Over(eng::Color top, eng::Color under) {
  return {top.r * top.a + under.r * (1 - top.a), top.g * top.a + under.g * (1 - top.a), top.b * top.a + under.b * (1 - top.a), 1};
}

// Every button of the open dialogs whose label is dark, against its fill as laid on the panel.
void ExpectDarkLabelsRead(InProcessGame& g, const std::string& what) {
  // Counts the labels really compared. Without it, a scene with no matching button would pass with
  // nothing checked.
  int checked = 0;
  for (auto* button : g.engine.scene().root()->GetComponentsInChildren<eng::Button>()) {
    eng::Node* label = button->node()->Find("Text");
    auto* text = label ? label->GetComponent<eng::Text>() : nullptr;
    auto* fill = button->node()->GetComponent<eng::Image>();
    // A label counts as dark when it reaches 4.5 against white. Lighter labels, and buttons
    // lacking a "Text" child or an Image of their own, are skipped.
    if (!text || !fill || dp::Palette::ContrastRatio(text->color(), eng::Color::White()) < 4.5f) continue;
    const eng::Color on = Over(fill->color(), dp::Palette::Paper);
    EXPECT_GE(dp::Palette::ContrastRatio(text->color(), on), 4.5f) << what << ": " << button->node()->name();
    ++checked;
  }
  EXPECT_GT(checked, 0) << what;
}

TEST(ButtonContrast, PlayReadsOnEveryDifficultysColour) {
  InProcessGame g("ConnectionGame", true, 1);
  ASSERT_TRUE(g.UntilPlay());
  dp::UIMg::Instance()->OpenDialog(dp::ActivityUrls::GameMode, true);
  g.Run(0.5f);
  auto* dialog = g.engine.scene().root()->GetComponentInChildren<dp::GameMadeDialog>();
  ASSERT_TRUE(dialog);
  for (dp::EGameMode mode : {dp::EGameMode::easy, dp::EGameMode::normal, dp::EGameMode::hard}) {
    // No frame runs between the change and the check, so the colours must already be in place when
    // onModeChange returns.
    dialog->onModeChange(mode);
    ExpectDarkLabelsRead(g, "difficulty " + std::to_string(int(mode)));
  }
}

TEST(ButtonContrast, TheTournamentsButtonsRead) {
  InProcessGame g("ConnectionGame", true, 1);
  ASSERT_TRUE(g.UntilPlay());
  dp::MatchMg::Instance().RefreshPkGame();
  for (const char* dialog : {dp::ActivityUrls::PkGameInfo, dp::ActivityUrls::PkEndResult}) {
    dp::UIMg::Instance()->OpenDialog(dialog, true);
    g.Run(0.5f);
    ExpectDarkLabelsRead(g, dialog);
  }
}

// The measure itself: the guideline's own end points and a known pair.
TEST(ButtonContrast, TheRatioIsTheGuidelines) {
  EXPECT_NEAR(dp::Palette::ContrastRatio(eng::Color(0, 0, 0, 1), eng::Color(1, 1, 1, 1)), 21.f, 0.01f);
  EXPECT_NEAR(dp::Palette::ContrastRatio(eng::Color(1, 1, 1, 1), eng::Color(1, 1, 1, 1)), 1.f, 0.001f);
  // This grey lies just above the 4.5 limit. The tolerance of 0.02 still keeps the accepted range,
  // 4.52 to 4.56, on the passing side of it.
  EXPECT_NEAR(dp::Palette::ContrastRatio(eng::Color::Rgb255(118, 118, 118), eng::Color(1, 1, 1, 1)), 4.54f, 0.02f);
}

}  // namespace
