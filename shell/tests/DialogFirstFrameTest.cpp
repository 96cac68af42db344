#include <gtest/gtest.h>

#include <memory>

#include "core/DialogService.h"
#include "core/GameMg.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "shell/UIMg.h"
#include "tests/fixtures/InProcessGame.h"

namespace {
using testing_support::InProcessGame;

std::string TextOf(InProcessGame& g, const char* name) {
  eng::Node* n = g.Find(name);
  auto* t = n ? n->GetComponent<eng::Text>() : nullptr;
  return t ? t->text() : "<missing>";
}

// A dialog's first drawn frame must already be its real content: a player sees it while it
// grows in, so a template's placeholder (the red panel, "RED WIN") would flash by.
TEST(DialogFirstFrame, TheEndCardShowsTheWinnerAndScoreFromItsFirstFrame) {
  struct Case { bool vsHuman, redWins; const char* words; };
  for (const Case c : {Case{true, false, "Blue wins!"}, Case{true, true, "Red wins!"}, Case{false, false, "Blue wins!"}}) {
    InProcessGame g("ConnectionGame", c.vsHuman, 1);
    ASSERT_TRUE(g.UntilPlay());
    auto data = std::make_shared<dp::IOpenDialogData>();
    data->GameEnd = std::make_shared<dp::IGameEndInterface>();
    data->GameEnd->RedWin = c.redWins;
    data->GameEnd->RedScore = "01";
    data->GameEnd->BlueScore = "03";
    dp::UIMg::Instance()->OpenDialog(dp::ActivityUrls::GameEnd, false, data);
    g.Frame();
    SCOPED_TRACE(c.words);
    EXPECT_EQ(TextOf(g, "UserTxt"), c.words);
    EXPECT_EQ(TextOf(g, "RedScoreTxt"), "01");
    EXPECT_EQ(TextOf(g, "BlueScoreTxt"), "03");
    const eng::Color panel = g.Find("PanleBg")->GetComponent<eng::Image>()->color();
    EXPECT_EQ(panel.b > panel.r, !c.redWins) << "the panel is in the winner's colour";
    EXPECT_FLOAT_EQ(g.Find("ShowBox")->localRotation(), c.vsHuman ? 0.f : -90.f) << "turned from the start";
    // In a game for two the player across the device reads the winner the right way up too.
    eng::Node* across = g.Find("UserTxtAcross");
    ASSERT_TRUE(across);
    EXPECT_EQ(across->activeSelf(), c.vsHuman);
    EXPECT_GT(g.Find("Confetti")->GetComponent<eng::ParticleSystem>()->particleCount(), 0);
  }
}

TEST(DialogFirstFrame, TheLikeDialogHasItsWordsFromItsFirstFrame) {
  InProcessGame g("ConnectionGame", true, 1);
  ASSERT_TRUE(g.UntilPlay());
  dp::UIMg::Instance()->OpenDialog(dp::ActivityUrls::LikeView, false);
  g.Frame();
  EXPECT_FALSE(TextOf(g, "tipsTxt").empty());
  eng::Node* like = g.Find("LikeView");
  ASSERT_TRUE(like);
  for (const char* button : {"btnGo", "btnClose"}) {
    eng::Node* b = like->FindDeep(button);
    ASSERT_TRUE(b) << button;
    auto* t = b->Find("Text") ? b->Find("Text")->GetComponent<eng::Text>() : nullptr;
    ASSERT_TRUE(t) << button;
    EXPECT_FALSE(t->text().empty()) << button;
  }
}

}  // namespace
