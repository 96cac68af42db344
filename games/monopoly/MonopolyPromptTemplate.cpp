/*
 * Builds the node trees of the four prompts, attaches a view component to each root and hands that
 * component the labels, images and buttons it will drive. Build is the entry point; small helpers
 * supply the shared root, panel, button and notice shapes. Each view is given the game manager,
 * and the manager receives each finished view, so both sides can reach the other once building is
 * done. Fixed wording is looked up during the build, while the item name, price and card tips
 * start empty.
 */
#include "games/monopoly/MonopolyPromptTemplate.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PictureNode.h"
#include "engine/ui/Text.h"
#include "games/monopoly/MonopolyAnimations.h"
#include "games/monopoly/MonopolyBuyView.h"
#include "games/monopoly/MonopolyCardMg.h"
#include "games/monopoly/MonopolyEvtView.h"
#include "games/monopoly/MonopolyFlopAniMg.h"
#include "games/monopoly/MonopolyGameMg.h"
#include "games/monopoly/MonopolyLuckView.h"
#include "games/monopoly/MonopolyTuning.h"
#include "games/monopoly/MonopolyPictures.h"
#include "lang/LanguageMg.h"
#include "util/GameChrome.h"
#include "util/Palette.h"

namespace Monopoly::MonopolyPromptTemplate {
namespace {
namespace Palette = dp::Palette;
using eng::Color;
using eng::Vec2;


// Takes a pointer to a member so each caller can name its language field. The built-in words are
// used when no language data is loaded, when it has no section for this game, or when the field is
// empty, so a button never ends up without a caption.
std::string Text(std::string Language::IMonopolyGame::*field, const char* builtIn) {
  const auto& data = Language::LanguageMg::Instance().LanguageData;
  if (data && data->MonopolyGame && !((*data->MonopolyGame).*field).empty()) return (*data->MonopolyGame).*field;
  return builtIn;
}

// A prompt covers the screen and turns about its middle to face the side to move.
eng::Node* ViewRoot(eng::Node* root, const char* name, bool dim) {
  eng::Node* n = eng::Node::Create(name, root);
  n->Stretch();
  if (dim) {
    // The mask is the root's first child, so the panel that the caller adds afterwards is drawn
    // over the dimming and not under it.
    eng::Node* mask = eng::Node::Create("Mask", n);
    mask->Stretch();
    mask->AddComponent<eng::Image>()->SetColor(Color(0.08f, 0.09f, 0.18f, 0.5f));
  }
  return n;
}

// Returns the image and not the node: BuildCardView recolours it afterwards, while the other
// callers go straight on to its node as the parent for their content.
eng::Image* Panel(eng::Node* parent, Vec2 size, Color outline) {
  eng::Node* n = eng::Node::Create("Panel", parent);
  n->SetSize(size);
  auto* img = n->AddComponent<eng::Image>();
  img->SetRoundRect(56);
  img->SetColor(Palette::Paper);
  img->SetOutline(10, outline);
  img->SetShadow({0, -18}, 30, Palette::Shadow);
  return img;
}

// The corner radius of 70 is half the height of 140, which makes the ends fully round; a change of
// height needs the radius changed with it. No click handler is attached here.
eng::Button* ActionButton(eng::Node* parent, const char* name, Vec2 at, Color colour, Color deep,
                          const std::string& words) {
  eng::Node* n = eng::Node::Create(name, parent);
  n->SetSize({330, 140});
  n->SetAnchoredPosition(at);
  auto* img = n->AddComponent<eng::Image>();
  img->SetRoundRect(70);
  img->SetColor(colour);
  img->SetOutline(6, deep);
  img->SetShadow({0, -10}, 16, Palette::Shadow);
  auto* button = n->AddComponent<eng::Button>();
  auto* label = dp::GameChrome::Label(n, "Text", words, {0, 0}, {300, 120}, 60, Color::White());
  label->SetBold(true);
  label->SetOutline(5, deep);
  return button;
}

// The house icon is only a starting picture, and the name and price are blank.
// MonopolyRoleMg::Purchase supplies the real square and price each time it opens the prompt.
MonopolyBuyView* BuildBuyView(eng::Node* root, MonopolyGameMg& mg) {
  eng::Node* n = ViewRoot(root, "BuyView", true);
  eng::Node* panel = Panel(n, {820, 780}, Palette::Gold)->node();
  auto* view = n->AddComponent<MonopolyBuyView>();
  view->game = &mg;
  // The halo shares its centre with the icon and is created first, so it lies behind it. It takes
  // no raycasts, being decoration only.
  eng::Node* halo = eng::Node::Create("Halo", panel);
  halo->SetSize({280, 280});
  halo->SetAnchoredPosition({0, 200});
  auto* haloImg = halo->AddComponent<eng::Image>();
  haloImg->SetEllipse();
  haloImg->SetColor(Palette::Gold.WithAlpha(0.22f));
  haloImg->SetRaycastTarget(false);
  view->iconImg = eng::PictureNode("Icon", panel, Pictures::SquareIcon(EMonopolyItemType::House))
                      .Size({230, 230})
                      .At({0, 200})
                      .image();
  auto* name = dp::GameChrome::Label(panel, "NameTxt", "", {0, 10}, {740, 100}, 68, Palette::Ink);
  name->SetBold(true);
  view->nameTxt = name;
  auto* price = dp::GameChrome::Label(panel, "PriceTxt", "", {0, -100}, {600, 110}, 96, Color::Hex(0xC98A0B));
  price->SetBold(true);
  view->priceTxt = price;
  // Centres at -190 and 190 with a width of 330 span -355 to -25 and 25 to 355: a gap of 50
  // between the buttons, and both inside the panel's half width of 410.
  view->buyGo = ActionButton(panel, "BuyGo", {-190, -270}, Color::Hex(0x2EB268), Color::Hex(0x1B6E3A),
                             Text(&Language::IMonopolyGame::Btn_Buy, "Buy"));
  view->cancelGo = ActionButton(panel, "CancelGo", {190, -270}, Color::Hex(0x90A4AE), Color::Hex(0x546E7A),
                                Text(&Language::IMonopolyGame::Btn_Cancel, "Cancel"));
  n->SetActive(false);
  return view;
}

// Layers one card from back to front: the selection ring, the plain back, then the animated node
// that carries the deck picture and the tips. Everything hangs under the card's own node, so
// moving that node moves the whole card.
MonopolyCardMg* BuildCard(eng::Node* panel, MonopolyLuckView& view, EFlopType deck, int i, MonopolyGameMg& mg) {
  eng::Node* n = eng::Node::Create("Card_" + std::to_string(i), panel);
  n->SetSize(kTuning.CardSize);
  // Lays the cards out in rows of three. Card 4 has 4 % 3 - 1 = 0, so it takes the middle column,
  // and being past 2 it goes in the second row. Both rows are shifted by -40, away from the deck
  // icon.
  n->SetAnchoredPosition({kTuning.CardStep.x * float(i % 3 - 1), i < 3 ? kTuning.CardStep.y / 2 - 40 : -kTuning.CardStep.y / 2 - 40});
  auto* hit = n->AddComponent<eng::Image>();  // the tap area stays whole while the picture turns
  hit->SetColor(Color::Clear());
  auto* card = n->AddComponent<MonopolyCardMg>();
  card->view = &view;

  eng::Node* select = eng::Node::Create("Select", n);
  // The ring is 26 larger than the card in both directions, so 13 shows on each side around the
  // card that covers its middle.
  select->SetSize(kTuning.CardSize + Vec2{26, 26});
  auto* ring = select->AddComponent<eng::Image>();
  ring->SetRoundRect(40);
  ring->SetColor(Palette::Gold.WithAlpha(0.55f));
  ring->SetRaycastTarget(false);
  select->SetActive(false);
  card->selectGo = select;

  const std::string back = deck == EFlopType::Luck ? Pictures::kLuckBack : Pictures::kRandomBack;
  eng::Image* normal = eng::PictureNode("NormalImg", n, back).Size(kTuning.CardSize);
  eng::Node* aniNode = eng::Node::Create("Ani", n);
  aniNode->SetSize(kTuning.CardSize);
  auto* anim = aniNode->AddComponent<eng::Animator>();
  MonopolyAnimations::AddFlipStates(*anim);
  // Both deck pictures are created and the other deck's is switched off, so the flip component
  // gets two real images whichever deck it serves.
  eng::Image* luck = eng::PictureNode("LuckImg", aniNode, Pictures::kLuckBack).Size(kTuning.CardSize);
  eng::Image* random = eng::PictureNode("RandomImg", aniNode, Pictures::kRandomBack).Size(kTuning.CardSize);
  (deck == EFlopType::Luck ? random : luck)->node()->SetActive(false);
  auto* tips = dp::GameChrome::Label(aniNode, "TipsText", "", {0, -kTuning.CardSize.y * 0.25f + 6},
                                     {kTuning.CardSize.x - 34, kTuning.CardSize.y * 0.5f - 30}, 30, Palette::Ink);
  tips->SetWrap(true);
  tips->SetBold(true);

  // The flip component sits on the animated node, but its audio source is added to the card node
  // above it.
  auto* ani = aniNode->AddComponent<MonopolyFlopAniMg>();
  ani->flopType = deck;
  ani->animator = anim;
  ani->tipsText = tips;
  ani->luckImg = luck;
  ani->randomImg = random;
  ani->luckSpr = Pictures::kLuckBack;
  ani->randomSpr = Pictures::kRandomBack;
  ani->normalImg = normal;
  ani->audioSource = n->AddComponent<eng::AudioSource>();
  ani->game = &mg;
  card->mAni = ani;
  return card;
}

// One builder serves both decks, which differ in colours, icon and card backs. Cards are appended
// in index order, so a card's place in _mList equals the number in its node name.
MonopolyLuckView* BuildCardView(eng::Node* root, EFlopType deck, MonopolyGameMg& mg) {
  const bool luck = deck == EFlopType::Luck;
  eng::Node* n = ViewRoot(root, luck ? "LuckView" : "RandomView", true);
  const Color rim = luck ? Color::Hex(0x2EA35A) : Color::Hex(0xF08C1A);
  eng::Image* panelImg = Panel(n, {1000, 1080}, rim);
  panelImg->SetColor(luck ? Color::Hex(0xE3F2E7) : Color::Hex(0xFDEFD9));  // the cards' white rims stand out
  eng::Node* panel = panelImg->node();
  auto* view = n->AddComponent<MonopolyLuckView>();
  view->flopType = deck;
  view->game = &mg;
  eng::PictureNode("DeckIcon", panel, Pictures::SquareIcon(luck ? EMonopolyItemType::Luck : EMonopolyItemType::Random))
      .Size({150, 150})
      .At({0, 470});
  // The cards after the icon, so a turned card (raised to the top) is drawn over everything.
  for (int i = 0; i < kDeckSize; ++i) view->_mList.push_back(BuildCard(panel, *view, deck, i, mg));
  n->SetActive(false);
  return view;
}

// The notice takes the panel's size, so its offsets are measured from the panel's centre. The icon
// spans -335 to -165 and the text -145 to 325, which leaves 20 between them.
eng::Node* Notice(eng::Node* panel, const char* name, const std::string& picture, const std::string& words) {
  eng::Node* n = eng::Node::Create(name, panel);
  n->SetSize(panel->size());
  eng::PictureNode("Icon", n, picture).Size({170, 170}).At({-250, 0});
  auto* label = dp::GameChrome::Label(n, "Text", words, {90, 0}, {470, 240}, 54, Palette::Ink);
  label->SetBold(true);
  label->SetWrap(true);
  return n;
}

// Built without a mask, so the board stays undimmed; a walk goes on beneath the Start notice. Both
// notices occupy the same area of one panel, and the view holds each separately.
MonopolyEvtView* BuildEvtView(eng::Node* root, MonopolyGameMg& mg) {
  eng::Node* n = ViewRoot(root, "EvtView", false);
  eng::Node* panel = Panel(n, {760, 300}, Palette::Gold)->node();
  auto* view = n->AddComponent<MonopolyEvtView>();
  view->game = &mg;
  view->startGo = Notice(panel, "StartGo", Pictures::SquareIcon(EMonopolyItemType::Start),
                         Text(&Language::IMonopolyGame::Evt_Start, "Passed Start: +20 coins"));
  view->jailGo = Notice(panel, "JailGo", Pictures::SquareIcon(EMonopolyItemType::Ajil),
                        Text(&Language::IMonopolyGame::Evt_Jail, "In jail: turn skipped"));
  n->SetActive(false);
  return view;
}
}  // namespace

// Must run before a turn needs a prompt, because the roles reach the views through these fields of
// the manager.
void Build(eng::Node* root, MonopolyGameMg& mg) {
  mg.mEvtView = BuildEvtView(root, mg);
  mg.mBuyView = BuildBuyView(root, mg);
  mg.mLuckView = BuildCardView(root, EFlopType::Luck, mg);
  mg.mRandomView = BuildCardView(root, EFlopType::Random, mg);
}

}  // namespace Monopoly::MonopolyPromptTemplate
