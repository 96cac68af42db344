#include <gtest/gtest.h>

#include <optional>

#include "ads/NativeAdsMg.h"
#include "core/DialogService.h"
#include "core/GameBoxMg.h"
#include "core/MatchMg.h"
#include "engine/Engine.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/Node.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "shell/GameNameMg.h"
#include "shell/UIMg.h"
#include "tests/fixtures/InProcessGame.h"

namespace {
using testing_support::InProcessGame;

// The application at its home screen, in this process.
class HomeScreen : public ::testing::Test {
 protected:
  InProcessGame app{"", true, 1};
  void SetUp() override { app.Run(1.5f); }
  size_t Opened(const char* dialog) { return app.All("dialog_open", "name", dialog).size(); }
  eng::Vec2 CentreOf(const char* name) {
    eng::Node* n = app.Find(name);
    return n ? n->TransformPoint(n->rectMin() + n->size() * 0.5f) : eng::Vec2{-1e4f, -1e4f};
  }
};

// Privacy policy, feedback and five stars with no address in the data: a tip says so.
TEST_F(HomeScreen, AnEmptyAddressTellsThePlayerInATip) {
  app.TapNode("BtnSetup");
  app.Run(1);
  app.TapNode("BtnFk");
  app.Run(0.2f);
  auto tips = app.All("tip");
  ASSERT_EQ(tips.size(), 1u);
  EXPECT_EQ(tips[0]["text"], "This link is not available yet.");
  EXPECT_TRUE(app.All("open_url").empty());
}

// The house ad sits under the settings column, says it is an ad, and opens the game it
// promotes.
TEST_F(HomeScreen, TheNativeAdIconIsTaggedLiesUnderTheSettingsAndOpensItsGame) {
  auto* ad = app.engine.scene().root()->GetComponentInChildren<dp::NativeAdsMg>();
  ASSERT_TRUE(ad);
  ad->nativeAd = dp::HouseAdNetwork::Ad{dp::AdFormat::Native, "ConnectionGame"};
  ad->nativeAdLoaded = true;
  app.Run(0.2f);
  eng::Node* icon = app.Find("NativeAdIcon");
  ASSERT_TRUE(icon && icon->activeInHierarchy());
  EXPECT_EQ(icon->FindDeep("AdTag")->FindDeep("Text")->GetComponent<eng::Text>()->text(), "AD");
  EXPECT_LT(icon->SiblingIndex(), app.Find("Setup")->SiblingIndex()) << "drawn before the settings column";
  app.TapNode("NativeAdIcon");
  app.Run(0.2f);
  EXPECT_EQ(Opened(dp::ActivityUrls::GameInfo), 1u);
  EXPECT_EQ(app.All("ad", "action", "clicked").size(), 1u);
}

// While the "coming soon" tip shows, a playable tile still opens its game, and the tip goes.
TEST_F(HomeScreen, APlayableTileOpensItsGameWhileTheComingSoonTipShows) {
  auto* list = app.Find("GameList")->GetComponent<eng::ScrollView>();
  list->SetVerticalNormalizedPosition(0);
  app.Run(0.2f);
  app.TapNode("JavelinKingGame");
  app.Run(0.3f);
  ASSERT_EQ(app.All("tip").size(), 1u);
  // A playable tile under the tip's card: the card takes no taps but its close button's.
  const eng::Vec2 tip = CentreOf("TipsFrame");
  std::optional<eng::Vec2> onTile;
  for (float y = -150; y <= 150 && !onTile; y += 50)
    for (float x = -400; x <= 400 && !onTile; x += 50) {
      eng::Node* under = app.engine.events().RaycastTop(app.engine.scene().root(), tip + eng::Vec2{x, y});
      auto* tile = under ? under->GetComponentInParent<dp::GameNameMg>() : nullptr;
      if (tile && !tile->noFinsh) onTile = tip + eng::Vec2{x, y};
    }
  ASSERT_TRUE(onTile) << "the tip covers a playable tile";
  app.Tap(*onTile);
  app.Run(0.3f);
  EXPECT_EQ(Opened(dp::ActivityUrls::GameInfo), 1u) << "the tile under the tip opens";
  app.Run(1);
  EXPECT_FALSE(app.Find("TipsFrame") && app.Find("TipsFrame")->localScale().x > 0.01f) << "the tip went";
}

// The rating prompt never opens over another dialog: it waits for the home screen alone.
TEST_F(HomeScreen, TheRatingPromptWaitsUntilNoOtherDialogIsOpen) {
  dp::MatchMg::Instance().MatchPk();
  app.Run(0.5f);
  dp::MatchMg::Instance().UpdateMatch(dp::EMatchState::Red);
  app.Run(0.5f);
  ASSERT_EQ(Opened(dp::ActivityUrls::PkGameInfo), 1u);
  dp::GameBoxMg::Instance()->OnScore();
  app.Run(3);
  EXPECT_EQ(Opened(dp::ActivityUrls::LikeView), 0u) << "not over the tournament's next game";
  dp::UIMg::Instance()->OpenDialog(dp::ActivityUrls::GameHome, true);
  app.Run(0.5f);
  EXPECT_EQ(Opened(dp::ActivityUrls::LikeView), 1u);
}

}  // namespace
