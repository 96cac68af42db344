/*
 * Shows the playable games as rows that start a game directly, with no dialog in between. The
 * template holds only the backdrop, the title and an empty "List" node; InitView has Fill put the
 * rows there, now or when the catalog arrives. Each row carries two buttons, and both end in
 * Start, which differs only in the kind of opponent it is given.
 */
#include "shell/GameListView.h"

#include "catalog/GameConfig.h"
#include "core/GameBoxMg.h"
#include "core/GameMg.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "util/GameChrome.h"
#include "util/Palette.h"
#include "util/SoundUtil.h"

namespace dp {
namespace {
constexpr float kRowHeight = 240, kRowGap = 40, kTop = 700;

void Start(const std::string& game, EPKType kind) {
  SoundUtil::Instance().PlaySoundClip(ESoundName::game_sound_tap);
  // The kind of opponent is stored before AddGame, so it is in place when the game is set up.
  GameMg::Instance().PkType = kind;
  if (auto* host = GameBoxMg::Instance()) host->AddGame(game);
}

eng::Button* RowButton(eng::Node* n, eng::Color c, float radius) {
  auto* img = n->AddComponent<eng::Image>();
  img->SetRoundRect(radius);
  img->SetColor(c);
  return n->AddComponent<eng::Button>();
}

void AddRow(eng::Node* list, const IGameInfoItem& game, int index) {
  eng::Node* row = eng::Node::Create(game.GamePrefabName, list);
  row->SetSize({960, kRowHeight});
  // Rows are 280 apart, counted down from 700: index 0 is at y 700, index 2 at 140.
  row->SetAnchoredPosition({0, kTop - float(index) * (kRowHeight + kRowGap)});
  auto* play = RowButton(row, Palette::Paper, 50);
  row->GetComponent<eng::Image>()->SetShadow({0, -12}, 22, Palette::Shadow);
  // The click callbacks outlive this call, so they capture their own copy of the name instead of
  // the game reference.
  std::string name = game.GamePrefabName;
  play->onClick.Add([name] { Start(name, EPKType::AI); });

  eng::Node* icon = eng::Node::Create("Skin", row);
  icon->SetSize({190, 190});
  icon->SetAnchoredPosition({-360, 0});
  auto* skin = icon->AddComponent<eng::Image>();
  skin->SetPicture("GameSkin/" + game.GamePrefabName);
  // Keeps the picture from catching taps meant for the row beneath it.
  skin->SetRaycastTarget(false);
  auto* title = GameChrome::Label(row, "GameName", game.Name, {-30, 0}, {440, 200}, 64, Palette::Ink);
  title->SetAlignment(eng::HAlign::Left);
  title->SetBold(true);

  eng::Node* two = eng::Node::Create("BtnPkUserGo", row);
  two->SetSize({200, 150});
  two->SetAnchoredPosition({350, 0});
  auto* duo = RowButton(two, Palette::Blue, 40);
  duo->onClick.Add([name] { Start(name, EPKType::User); });
  GameChrome::Label(two, "Text", "2P", {0, 0}, {180, 130}, 72, eng::Color::White())->SetBold(true);
}
}  // namespace

void GameListView::RegisterTemplate(eng::Resources& r) {
  r.RegisterTemplate("Dialogs/GameHome", [](eng::Node* parent) {
    eng::Node* root = eng::Node::Create("GameHome", parent);
    root->Stretch();
    GameChrome::Backdrop(root);
    auto* title = GameChrome::Label(root, "Title", "DUEL PARTY", {0, 980}, {1000, 220}, 150, eng::Color::White());
    title->SetBold(true);
    title->SetOutline(8, Palette::Shadow);
    eng::Node* list = eng::Node::Create("List", root);
    list->Stretch();
    root->AddComponent<GameListView>();
    return root;
  });
}

void GameListView::InitView() {
  auto& catalog = GameConfig::Instance();
  if (catalog.GameInfo) Fill();
  else catalogSubscription_ = catalog.InitEndAfter.Add([this] { Fill(); });
}

void GameListView::OnDestroy() {
  // The callback holds a bare this, so it must not stay in the catalog's signal after the view is
  // gone. Zero means nothing was subscribed.
  if (catalogSubscription_) GameConfig::Instance().InitEndAfter.Remove(catalogSubscription_);
  ViewBase::OnDestroy();
}

void GameListView::Fill() {
  eng::Node* list = node()->Find("List");
  if (!list) return;
  // Clears earlier rows, so a second Fill replaces the list instead of doubling it.
  list->DestroyChildren();
  int i = 0;
  // The index advances only for games that get a row, so a game without a template leaves no gap.
  for (auto& game : GameConfig::Instance().GetFinishGame())
    if (GameConfig::HasTemplate(game->GamePrefabName)) AddRow(list, *game, i++);
}

}  // namespace dp
