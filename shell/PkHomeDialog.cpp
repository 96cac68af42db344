/*
 * Opens a tournament by asking who plays blue. Build lays out a decorative fan of game cards above
 * the two choices. Both choices go through Choose, which resets the tournament, records the kind
 * of opponent and only then opens the next dialog. Against the computer that is the mode
 * selection; with two players it is the announcement of the first game.
 */
#include "shell/PkHomeDialog.h"

#include "core/GameMg.h"
#include "core/MatchMg.h"
#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuild.h"
#include "shell/DialogFrame.h"
#include "shell/UIMg.h"
#include "util/GameChrome.h"
#include "util/Palette.h"

namespace dp {
namespace {
eng::Node* Build(eng::Node* parent) {
  using namespace DialogFrame;
  eng::Node* root = Root(parent, "PkHome");
  auto* view = root->AddComponent<PkHomeDialog>();
  view->IsOpenAni = true;
  eng::Node* box = Panel(root, {960, 1240});
  const auto* t = Texts();
  const auto* pk = t && t->PkHomeDialog ? &*t->PkHomeDialog : nullptr;
  // The two opponent buttons take their wording from the home dialog's texts, not from this
  // dialog's own block.
  const auto* home = t && t->HomeDialog ? &*t->HomeDialog : nullptr;
  auto* title = GameChrome::Label(box, "Title", Or(pk ? pk->titleTxt : "", "TOURNAMENT"), {0, 480}, {860, 130}, 86, Palette::Ink);
  title->SetBold(true);
  // Five cards fanned out: a best-of-five over five different games. Each emblem sits on a card
  // of its own, as on the home list, so the overlapping emblems never run into each other.
  eng::Node* fan = eng::UiBuild::MakeNode("GameListGo", box, {0, 170}, {820, 360});
  // Fixed pictures for decoration; they do not show which games MatchMg holds. The loop below runs
  // to 5 and must match this array.
  const char* const skins[] = {"GameSkin/ConnectionGame", "GameSkin/BullfightGame", "GameSkin/FlopGame",
                               "GameSkin/HorseRacingGame", "GameSkin/FoodieGame"};
  for (int i = 0; i < 5; ++i) {
    // The cards stand 150 apart but are 220 wide, so neighbours overlap. For i = 0 to 4, x runs
    // -300, -150, 0, 150, 300 and y runs -48, -24, 0, -24, -48, which forms the arc.
    auto* card = eng::UiBuild::MakeImage("Card" + std::to_string(i), fan, {(float(i) - 2) * 150, -std::abs(float(i) - 2) * 24},
                                         {220, 220}, Palette::Paper);
    card->SetRoundRect(34);
    card->SetShadow({0, -8}, 14, Palette::Shadow);
    card->SetOutline(3, Palette::Ink.WithAlpha(0.08f));
    card->SetRaycastTarget(false);
    // Tilts the cards by 18, 9, 0, -9 and -18 degrees, so the middle one stands upright.
    card->node()->SetLocalRotation((2 - float(i)) * 9);
    auto* skin = eng::UiBuild::MakeImage("Skin", card->node(), {0, 0}, {184, 184});
    skin->SetPicture(skins[i]);
    skin->SetRaycastTarget(false);
  }
  GameChrome::Label(box, "Tips", Or(pk ? pk->tipsTxt : "", "Best of five: the first to win three games takes it all."),
                    {0, -120}, {840, 160}, 44, Palette::Ink)->SetWrap(true);
  view->GameListGo = fan;
  view->BtnAiGo = ActionButton(box, "BtnAiGo", {-210, -400}, {380, 150}, Palette::Red, Or(home ? home->vsAi : "", "VS AI"));
  view->BtnUserGo = ActionButton(box, "BtnUserGo", {210, -400}, {380, 150}, Palette::Blue, Or(home ? home->vsUser : "", "2 PLAYERS"));
  view->btnClose = GameChrome::CloseButton(box, "btnClose", {410, 550});
  Focus(root, {view->BtnAiGo.get(), view->BtnUserGo.get(), view->btnClose.get()}, view->BtnAiGo.get(),
        view->btnClose.get());
  return root;
}

// The order matters: PkGameInfoDialog reads the slot's game and the opponent kind while it fills
// itself, so both must be in place before a dialog is opened.
void Choose(EPKType kind, const char* next) {
  MatchMg::Instance().RefreshPkGame();
  GameMg::Instance().PkType = kind;
  if (auto* ui = UIMg::Instance()) ui->OpenDialog(next, false);
}
}  // namespace

void PkHomeDialog::RegisterTemplate(eng::Resources& r) { r.RegisterTemplate("Dialogs/PkHome", Build); }

// Sets normal speed again, whatever time scale was in force before this dialog.
void PkHomeDialog::FindView() { eng::Engine::Get().time().SetTimeScale(1); }

void PkHomeDialog::InitView() {
  buttons_.Add(BtnAiGo.get(), [] { Choose(EPKType::AI, ActivityUrls::GameMode); });
  buttons_.Add(BtnUserGo.get(), [] { Choose(EPKType::User, ActivityUrls::PkGameInfo); });
  buttons_.Add(btnClose.get(), [this] {
    Close();
    if (auto* ui = UIMg::Instance()) ui->OnRetrun();
  });
}

}  // namespace dp
