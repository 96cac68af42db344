/*
 * Mirrors the ad state held in AdDisplay as scene nodes. Each frame Update lets the network finish
 * initialising and answer due requests, then Sync compares the promoted game names with the ones
 * last drawn and rebuilds only what differs. Input goes the other way: the close button changes
 * AdDisplay alone, and the next Sync removes the card.
 */
#include "ads/AdLayer.h"

#include <algorithm>

#include "ads/AdDisplay.h"
#include "ads/AdsMg.h"
#include "ads/HouseAdNetwork.h"
#include "catalog/GameConfig.h"
#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuild.h"
#include "lang/LanguageMg.h"
#include "lang/TextCase.h"
#include "util/GameChrome.h"
#include "util/Palette.h"

namespace dp {
namespace {
std::string GameTitle(const std::string& game) {
  // A game without a catalog entry, or one asked for before the catalog is there, falls back to
  // its own name.
  auto info = GameConfig::Instance().GetGameInfoItem(game);
  return Language::ToUpper(info ? info->Name : game, Language::LanguageMg::Instance().languageType);
}

// The tag grows with its word ("ANNUNCIO") and keeps its inner edge where it is placed.
void AdTag(eng::Node* parent, eng::Vec2 at, bool growLeft) {
  const std::string word = Language::Label(&Language::ILabels::ad, "AD");
  // Two letters give 26 * 2 + 40 = 92, raised to 110 with no shift. The eight of ANNUNCIO give 248
  // and a shift of 69, half the extra 138.
  const float width = std::max(110.f, 26.f * float(Language::CharCount(word)) + 40.f);
  const float shift = (width - 110.f) / 2 * (growLeft ? -1.f : 1.f);
  auto* tag = eng::UiBuild::MakeImage("AdTag", parent, {at.x + shift, at.y}, {width, 60}, Palette::Ink);
  tag->SetRoundRect(14);
  tag->SetRaycastTarget(false);
  GameChrome::Label(tag->node(), "Text", word, {0, 0}, {width - 10, 50}, 36, Palette::Gold)->SetBold(true);
}
}  // namespace

AdLayer* AdLayer::Build(eng::Node* parent) {
  eng::Node* n = eng::UiBuild::MakeStretched("AdLayer", parent);
  return n->AddComponent<AdLayer>();
}

void AdLayer::Update() {
  // Calling this every frame is harmless, as it returns unless an initialisation was requested and
  // has not finished yet.
  AdsMg::Instance().FinishInit();
  HouseAdNetwork::Instance().Update(eng::Engine::Get().time().unscaledTime());
  // Sync runs last, so an ad put up by a load callback in the line above is drawn in the same
  // frame.
  Sync();
}

void AdLayer::Sync() {
  auto& shown = AdDisplay::Instance();
  std::string cardGame = shown.fullScreen() ? shown.fullScreen()->game : "";
  // An empty name stands for no ad. The second test rebuilds a card whose node has gone while its
  // ad is still up.
  if (cardGame != cardGame_ || (!cardGame.empty() && !card_)) {
    if (card_) card_->Destroy();
    card_ = nullptr;
    cardGame_ = cardGame;
    if (!cardGame.empty()) BuildCard(cardGame);
  }
  // A card built before the catalog arrived shows the plain game name; its title is replaced once,
  // and the flag stops this from repeating.
  if (cardTitle_ && !cardTitleFromCatalog_ && GameConfig::Instance().GameInfo) {
    cardTitle_->SetText(GameTitle(cardGame_));
    cardTitleFromCatalog_ = true;
  }
  std::string bannerGame = shown.banner() ? shown.banner()->game : "";
  if (bannerGame != bannerGame_ || (!bannerGame.empty() && !banner_)) {
    if (banner_) banner_->Destroy();
    banner_ = nullptr;
    bannerGame_ = bannerGame;
    if (!bannerGame.empty()) BuildBanner(bannerGame);
  }
}

void AdLayer::BuildCard(const std::string& game) {
  eng::Node* root = eng::UiBuild::MakeStretched("AdFullScreen", node());
  root->AddComponent<eng::Image>()->SetColor(Palette::Night.WithAlpha(0.86f));
  auto* card = eng::UiBuild::MakeImage("Card", root, {0, 0}, {900, 1300}, Palette::Paper);
  card->SetRoundRect(70);
  card->SetShadow({0, -20}, 36, Palette::Shadow);
  eng::Node* c = card->node();
  AdTag(c, {-340, 570}, false);
  auto* skin = eng::UiBuild::MakeImage("Skin", c, {0, 220}, {560, 560});
  skin->SetPicture("GameSkin/" + game);
  skin->SetRaycastTarget(false);
  cardTitle_ = GameChrome::Label(c, "Name", GameTitle(game), {0, -160}, {820, 130}, 84, Palette::Ink);
  cardTitle_->SetBold(true);
  cardTitleFromCatalog_ = GameConfig::Instance().GameInfo.has_value();
  GameChrome::Label(c, "Pitch", Language::Label(&Language::ILabels::adPitch, "Play it now in Duel Party!"), {0, -290}, {820, 90}, 48, Palette::Ink.WithAlpha(0.75f));
  auto* close = eng::UiBuild::MakeButton("BtnAdClose", c, {360, 570}, {120, 120}, Palette::Red);
  close->node()->GetComponent<eng::Image>()->SetEllipse();
  GameChrome::Label(close->node(), "X", "X", {0, 0}, {90, 90}, 60, eng::Color::White())->SetBold(true);
  close->onClick.Add([] { AdDisplay::Instance().CloseFullScreen(); });
  card_ = root;
}

void AdLayer::BuildBanner(const std::string& game) {
  auto* strip = eng::UiBuild::MakeImage("AdBanner", node(), {0, 0}, {1125, 176}, Palette::Gold);
  // Anchors and pivot at bottom centre tie the strip to the lower edge, from where its height
  // extends upwards.
  strip->node()->SetAnchors({0.5f, 0}, {0.5f, 0});
  strip->node()->SetPivot({0.5f, 0});
  strip->node()->SetAnchoredPosition({0, 0});
  eng::Node* s = strip->node();
  auto* skin = eng::UiBuild::MakeImage("Skin", s, {-440, 0}, {140, 140});
  skin->SetPicture("GameSkin/" + game);
  skin->SetRaycastTarget(false);
  auto* name = GameChrome::Label(s, "Name", GameTitle(game), {40, 0}, {700, 120}, 62, Palette::Ink);
  name->SetBold(true);
  // Growing left keeps the right edge at 480 + 55 = 535, inside the strip's half width of 562.5,
  // however long the word is.
  AdTag(s, {480, 40}, true);
  banner_ = s;
}

}  // namespace dp
