/*
 * Builds the scene of the board game in code, with squares, tokens, die, purses, panels and
 * prompts under one root node. Build makes the MonopolyGameMg first; the helpers then create their
 * nodes, and the parts needed during play are stored in that manager. Places on the board come
 * from the ring index by way of CellOf and SquarePoint. In a two-person game the parts meant for
 * blue's player are turned half round, to be read from the other side of the screen.
 */
#include "games/monopoly/MonopolyTemplate.h"

#include <string>

#include "core/GameMg.h"
#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PictureNode.h"
#include "engine/ui/Text.h"
#include "games/monopoly/DiceMg.h"
#include "games/monopoly/MonopolyAnimations.h"
#include "games/monopoly/MonopolyEffectAniMg.h"
#include "games/monopoly/MonopolyGameMg.h"
#include "games/monopoly/MonopolyHgMg.h"
#include "games/monopoly/MonopolyItemBase.h"
#include "games/monopoly/MonopolyPictures.h"
#include "games/monopoly/MonopolyPrice.h"
#include "games/monopoly/MonopolyPromptTemplate.h"
#include "games/monopoly/MonopolyRoleMg.h"
#include "games/monopoly/MonopolyRules.h"
#include "games/monopoly/MonopolySounds.h"
#include "games/monopoly/MonopolyTuning.h"
#include "lang/LanguageMg.h"
#include "util/GameChrome.h"
#include "util/Palette.h"
#include "util/Sides.h"

namespace Monopoly {
namespace {
namespace Palette = dp::Palette;
using eng::Color;
using eng::Vec2;

constexpr float kSquareRadius = 22;

// The squares of the ring, clockwise from Start in the bottom-left corner: up the left side,
// across the top to the jail, down the right side to the airport and back along the bottom.
constexpr EMonopolyItemType kBoard[18] = {
    EMonopolyItemType::Start,  EMonopolyItemType::House,   EMonopolyItemType::Villa,     EMonopolyItemType::Luck,
    EMonopolyItemType::House,  EMonopolyItemType::Company, EMonopolyItemType::TrainPort, EMonopolyItemType::Villa,
    EMonopolyItemType::Random, EMonopolyItemType::Ajil,    EMonopolyItemType::House,     EMonopolyItemType::Company,
    EMonopolyItemType::Luck,   EMonopolyItemType::Villa,   EMonopolyItemType::House,     EMonopolyItemType::AirPort,
    EMonopolyItemType::Random, EMonopolyItemType::Company};

struct Cell {
  int column, row;
};

// Turns a ring index, 0 to BoardSize - 1, into a grid cell, with row 0 at the bottom. Here top is
// 6 and right is 3: 0 to 6 climb the left side, 7 to 9 cross the top, 10 to 15 go down the right
// side, and 16 and 17 come back along the bottom. So 11 gives {3, 4} and 16 gives {2, 0}. A corner
// belongs to the side that reaches it first.
Cell CellOf(int index) {
  const auto& t = kTuning;
  const int top = t.BoardRows - 1, right = t.BoardColumns - 1;
  if (index <= top) return {0, index};
  if (index <= top + right) return {index - top, top};
  if (index <= 2 * top + right) return {right, top - (index - top - right)};
  return {t.BoardSize - index, 0};
}

// Gaps lie only between squares, one fewer than the squares in a line: 4 x 210 + 3 x 8 = 864 wide
// and 7 x 236 + 6 x 8 = 1700 high.
Vec2 BoardSize() {
  const auto& t = kTuning;
  return {float(t.BoardColumns) * t.SquareSize.x + float(t.BoardColumns - 1) * t.SquareGap,
          float(t.BoardRows) * t.SquareSize.y + float(t.BoardRows - 1) * t.SquareGap};
}

// The middle of a square, relative to the middle of the board.
Vec2 SquarePoint(int index) {
  const auto& t = kTuning;
  const Cell c = CellOf(index);
  const Vec2 half = BoardSize() * 0.5f;
  // Minus half the board is the bottom-left corner, and half a square more is the middle of the
  // first cell. Start is at {-327, -732}; a column adds 218 and a row 244.
  return {-half.x + t.SquareSize.x * 0.5f + float(c.column) * (t.SquareSize.x + t.SquareGap),
          -half.y + t.SquareSize.y * 0.5f + float(c.row) * (t.SquareSize.y + t.SquareGap)};
}

Color SquarePaper(EMonopolyItemType type) {
  switch (type) {
    case EMonopolyItemType::Luck:
      return Color::Hex(0xE6F4EA);
    case EMonopolyItemType::Random:
      return Color::Hex(0xFFF1DE);
    case EMonopolyItemType::Start:
      return Color::Hex(0xE3F6EA);
    case EMonopolyItemType::Ajil:
      return Color::Hex(0xE4E9EC);
    default:
      return Palette::Paper;
  }
}

// The band along the foot of a square: the price of a property, the bonus on Start.
eng::Image* Band(eng::Node* content, Color colour) {
  const auto& t = kTuning;
  eng::Node* band = eng::Node::Create("BgImg", content);
  band->SetSize({t.SquareSize.x - 16, 58});
  // Puts the band's middle at -81 and its lower edge at -110, 8 above the square's foot, the same
  // margin as at its two ends.
  band->SetAnchoredPosition({0, -t.SquareSize.y * 0.5f + 37});
  auto* img = band->AddComponent<eng::Image>();
  img->SetRoundRect(16);
  img->SetColor(colour);
  img->SetRaycastTarget(false);
  return img;
}

// Builds one square and its MonopolyItemBase. The type decides which fields are filled: Luck and
// Random get only a large icon, so nameText, bgImg and priceText are left unset; the jail gets a
// name but no band; properties and Start get all three. Code that uses these fields has to allow
// for that.
MonopolyItemBase* BuildSquare(eng::Node* board, int index, bool facesAcross) {
  const auto& t = kTuning;
  const EMonopolyItemType type = kBoard[index];
  eng::Node* n = eng::Node::Create("Item_" + std::to_string(index), board);
  n->SetSize(t.SquareSize);
  n->SetAnchoredPosition(SquarePoint(index));
  auto* card = n->AddComponent<eng::Image>();
  card->SetRoundRect(kSquareRadius);
  card->SetColor(SquarePaper(type));
  card->SetOutline(4, Color(1, 1, 1, 0.95f));
  card->SetShadow({0, -8}, 14, Palette::Shadow);
  card->SetRaycastTarget(false);
  auto* item = n->AddComponent<MonopolyItemBase>();
  item->itemRt = n;
  item->itemType = type;

  eng::Node* content = eng::Node::Create("Content", n);
  content->SetSize(t.SquareSize);
  // Only the content turns, not the card: a turned card would have its shadow at the top.
  if (facesAcross) content->SetLocalRotation(180);
  const float top = t.SquareSize.y * 0.5f;
  const std::string name = MonopolyGameMg::SquareName(type);
  if (type == EMonopolyItemType::Luck || type == EMonopolyItemType::Random) {
    eng::PictureNode("Icon", content, Pictures::SquareIcon(type)).Size({150, 150});
    return item;
  }
  auto* nameText = dp::GameChrome::Label(content, "NameText", name, {0, top - 36}, {t.SquareSize.x - 14, 56}, 34,
                                         Color::Hex(0x565656));
  nameText->SetBold(true);
  item->nameText = nameText;
  const bool banded = IsProperty(type) || type == EMonopolyItemType::Start;
  // A band takes up the foot of the square, so the icon is smaller there and stays near the
  // middle; without one it is larger and sits lower.
  eng::PictureNode("Icon", content, Pictures::SquareIcon(type))
      .Size(banded ? Vec2{112, 112} : Vec2{140, 140})
      .At({0, banded ? 2.f : -24.f});
  if (!banded) {
    nameText->SetColor(Palette::Ink);
    return item;
  }
  // A railway is dressed in its own colours until someone buys it; Start shows its bonus.
  const bool start = type == EMonopolyItemType::Start;
  const bool rail = type == EMonopolyItemType::TrainPort;
  item->bgImg = Band(content, start ? Color::Hex(0x2EB268) : rail ? Color::Hex(0x455A64) : Color::Hex(0xCACACA));
  const std::string price =
      start ? "+" + std::to_string(t.StartBonus) : "$" + std::to_string(MonopolyRules::BuyPrice(type));
  auto* priceText = dp::GameChrome::Label(item->bgImg->node(), "PriceText", price, {0, 0}, {t.SquareSize.x - 30, 54},
                                          40, Color::White());
  priceText->SetBold(true);
  item->priceText = priceText;
  if (start) nameText->SetColor(Color::Hex(0x1E8A4F));
  if (rail) nameText->SetColor(Color::Hex(0x37474F));
  return item;
}

// A side's token: its body (idle and move animations), the effect over it, the Free marker
// and the floating amount. The last three face blue's player in a two-person game.
MonopolyRoleMg* BuildToken(eng::Node* tokens, bool red, bool facesAcross) {
  eng::Node* n = eng::Node::Create(red ? "RoleRed" : "RoleBlue", tokens);
  n->SetSize({kTuning.TokenSize, kTuning.TokenSize});
  auto* role = n->AddComponent<MonopolyRoleMg>();
  role->isRed = red;
  role->roleRt = n;
  role->audioSource = n->AddComponent<eng::AudioSource>();

  eng::Image* body = eng::PictureNode("Body", n, Pictures::Token(red)).Size({kTuning.TokenSize, kTuning.TokenSize});
  auto* bodyAnim = body->node()->AddComponent<eng::Animator>();
  MonopolyAnimations::AddTokenStates(*bodyAnim);
  role->animatorRole = bodyAnim;

  eng::Node* face = eng::Node::Create("Face", n);
  face->SetSize({kTuning.TokenSize, kTuning.TokenSize});
  if (facesAcross) face->SetLocalRotation(180);
  eng::Image* effect = eng::PictureNode("Effect", face, Pictures::kFxPay).Size({170, 170});
  auto* effectAnim = effect->node()->AddComponent<eng::Animator>();
  MonopolyAnimations::AddEffectStates(*effectAnim);
  effect->node()->AddComponent<MonopolyEffectAniMg>();
  effect->node()->SetActive(false);
  role->animatorBuff = effectAnim;

  eng::Image* marker = eng::PictureNode("HgGo", face, Pictures::kFreeMarker).Size({64, 64}).At({0, kTuning.MarkerLowY});
  marker->node()->AddComponent<MonopolyHgMg>()->hbRt = marker->node();
  role->hgGo = marker->node();
  // Rests at the same point as the Free marker: roleBuffState holds one buff at a time, so a side
  // does not have both.
  eng::Image* doubled =
      eng::PictureNode("DoubleGo", face, Pictures::kDoubleMarker).Size({104, 104}).At({0, kTuning.MarkerLowY});
  doubled->node()->AddComponent<MonopolyHgMg>()->hbRt = doubled->node();
  role->doubleGo = doubled->node();

  eng::Node* priceNode = eng::Node::Create("Price", face);
  priceNode->SetSize({200, 80});
  auto* label = dp::GameChrome::Label(priceNode, "Text", "", {0, 40}, {200, 80}, 60, Color::White());
  label->SetBold(true);
  label->SetOutline(6, dp::Sides::Deep(red));
  auto* price = priceNode->AddComponent<MonopolyPrice>();
  price->text = label;
  priceNode->SetActive(false);
  role->mPrice = price;
  // Both tokens begin on Start, 50 to either side of its point; at 96 wide that leaves 4 between
  // them.
  n->SetAnchoredPosition(SquarePoint(kTuning.StartIndex) +
                         Vec2{red ? -kTuning.TokenSideOffset : kTuning.TokenSideOffset, 0});
  return role;
}

// Builds the die with its still face and its rolling animation as separate children. The button
// comes back through tap, as the manager keeps it apart from the DiceMg. The clear image gives the
// button its area without being seen.
DiceMg* BuildDice(eng::Node* root, eng::Button*& tap) {
  eng::Node* n = eng::Node::Create("Dice", root);
  n->SetSize({kTuning.DiceSize, kTuning.DiceSize});
  auto* hit = n->AddComponent<eng::Image>();
  hit->SetColor(Color::Clear());
  tap = n->AddComponent<eng::Button>();
  auto* dice = n->AddComponent<DiceMg>();
  dice->audioSource = n->AddComponent<eng::AudioSource>();
  for (int v = 1; v <= 6; ++v) dice->sprList.push_back(Pictures::DiceFace(v));
  eng::Image* face = eng::PictureNode("NumBg", n, Pictures::DiceFace(6)).Size({kTuning.DiceSize, kTuning.DiceSize});
  dice->numBgGo = face->node();
  dice->numImg = face;
  eng::Image* rolling = eng::PictureNode("DiceAni", n, Pictures::kDiceRoll).Size({kTuning.DiceSize, kTuning.DiceSize});
  auto* anim = rolling->node()->AddComponent<eng::Animator>();
  MonopolyAnimations::AddDiceStates(*anim);
  dice->animator = anim;
  return dice;
}

// The language data, its section and the text itself may each be missing, so all three are checked
// before falling back to the English words.
std::string PanelWords(bool computer) {
  const auto& data = Language::LanguageMg::Instance().LanguageData;
  if (computer) {
    if (data && data->HomeDialog && !data->HomeDialog->vsAi.empty()) return data->HomeDialog->vsAi;
    return "Computer";
  }
  if (data && data->PublicString && !data->PublicString->YOURTURN.empty()) return data->PublicString->YOURTURN;
  return "Your turn";
}

// A side's roll panel, resting off its own edge of the screen; a tap on it rolls.
eng::Node* BuildPanel(eng::Node* root, bool red, bool facesAcross, bool computer) {
  eng::Node* n = eng::Node::Create(red ? "RedBox" : "BlueBox", root);
  // Anchor and pivot share this edge, 0 at the bottom for red and 1 at the top for blue, so the y
  // offset is measured from it. At an offset of 370 a panel 330 high rests wholly outside, 40
  // beyond the edge.
  const float edge = red ? 0.f : 1.f;
  n->SetAnchors({0.5f, edge}, {0.5f, edge});
  n->SetPivot({0.5f, edge});
  n->SetSize({1125, kTuning.PanelHeight});
  n->SetAnchoredPosition({0, red ? -kTuning.PanelHiddenY : kTuning.PanelHiddenY});
  auto* img = n->AddComponent<eng::Image>();
  img->SetRoundRect(60);
  img->SetColor(dp::Sides::Colour(red));
  img->SetOutline(8, Color(1, 1, 1, 0.9f));
  img->SetShadow({0, red ? 10.f : -10.f}, 24, Palette::Shadow);
  n->AddComponent<eng::Button>()->SetPressedScale(0.97f);
  eng::Node* face = eng::Node::Create("Face", n);
  face->Stretch();
  if (facesAcross) face->SetLocalRotation(180);
  const float y = red ? 20.f : -20.f;
  eng::PictureNode("DiceIcon", face, Pictures::DiceFace(5)).Size({150, 150}).At({-330, y});
  auto* label = dp::GameChrome::Label(face, "Text", PanelWords(computer), {90, y}, {720, 140}, 84, Color::White());
  label->SetBold(true);
  label->SetOutline(6, dp::Sides::Deep(red));
  return n;
}

// The frame of the middle of the board, where the die and the two purses are.
void BuildMiddle(eng::Node* board) {
  const auto& t = kTuning;
  // Takes off a square and a gap at both ends: 864 - 436 = 428 by 1700 - 488 = 1212. The 12 taken
  // off below widens the margin to the squares from 8 to 14.
  const Vec2 size = BoardSize() - Vec2{2 * (t.SquareSize.x + t.SquareGap), 2 * (t.SquareSize.y + t.SquareGap)};
  eng::Node* n = eng::Node::Create("Middle", board);
  n->SetSize(size - Vec2{12, 12});
  auto* img = n->AddComponent<eng::Image>();
  img->SetRoundRect(40);
  img->SetColor(Color(1, 1, 1, 0.38f));
  img->SetOutline(5, Color(1, 1, 1, 0.75f));
  img->SetRaycastTarget(false);
}

// Turns the shared score badges into purses: the number moves right and the coin fills the room at
// its left. Blue's text goes to GardeEnemyText whoever plays blue.
void Purses(eng::Node* root, bool twoPlayers, MonopolyGameMg& mg) {
  auto scores = dp::GameChrome::ScoreBadges(root, kTuning.ScoreDistance, twoPlayers);
  for (eng::Text* score : {scores.red, scores.blue}) {
    eng::Node* badge = score->node()->parent();
    score->node()->SetAnchoredPosition({30, 0});
    score->SetFontSize(96);
    eng::PictureNode("Coin", badge, Pictures::kCoin).Size({84, 84}).At({-118, 0});
  }
  mg.GardeText = scores.red;
  mg.GardeEnemyText = scores.blue;
}

// Creates a new scene and returns its root. PkType is read once, here, and settles which parts are
// turned and whether blue's panel speaks for the computer, so it has to be set beforehand. The
// clips must be registered by then too.
eng::Node* Build(eng::Node* parent) {
  const bool twoPlayers = dp::GameMg::Instance().PkType == dp::EPKType::User;
  auto& res = eng::Engine::Get().resources();
  eng::Node* root = eng::Node::Create(kGameName, parent);
  root->Stretch();
  auto* mg = root->AddComponent<MonopolyGameMg>();
  mg->BaseRt = root;

  eng::Node* bg = eng::Node::Create("BgImg", root);
  bg->Stretch();
  auto* bgImg = bg->AddComponent<eng::Image>();
  bgImg->SetPicture(Pictures::kBackground);
  bgImg->SetColor(Palette::Paper);
  bgImg->SetRaycastTarget(false);
  mg->bgImg = bgImg;

  eng::Node* board = eng::Node::Create("Board", root);
  board->SetSize(BoardSize());
  BuildMiddle(board);
  // Squares are pushed in ring order, so mItemMgArr[i] is the square with index i, the numbering
  // that the tuning's Start, jail and airport indices use. kBoard needs an entry for each of the
  // BoardSize squares.
  for (int i = 0; i < kTuning.BoardSize; ++i) {
    // 7 / 2 is 3, so rows 4 to 6 count as upper: squares 4 to 11 face blue's player and the middle
    // row stays with red.
    const bool upper = CellOf(i).row > kTuning.BoardRows / 2;
    mg->mItemMgArr.push_back(BuildSquare(board, i, twoPlayers && upper));
  }
  Purses(root, twoPlayers, *mg);
  eng::Button* diceTap = nullptr;
  mg->mDiceMg = BuildDice(root, diceTap);
  mg->mDiceMg->game = mg;
  mg->diceButton = diceTap;

  // Hangs on the board and has its size, so SquarePoint holds for the tokens as it does for the
  // squares.
  eng::Node* tokens = eng::Node::Create("Tokens", board);
  tokens->SetSize(BoardSize());
  mg->mRedRoleMg = BuildToken(tokens, true, false);
  mg->mBlueRoleMg = BuildToken(tokens, false, twoPlayers);
  for (MonopolyRoleMg* role : {mg->mRedRoleMg.get(), mg->mBlueRoleMg.get()}) role->game = mg;

  mg->redBoxRt = BuildPanel(root, true, false, false);
  // Blue's panel turns for a second person; otherwise it stays upright and shows the computer's
  // words.
  mg->blueBoxRt = BuildPanel(root, false, twoPlayers, !twoPlayers);

  MonopolyPromptTemplate::Build(root, *mg);
  // Loaded in enumerator order, so an ESoundName's number is its clip's place in the list.
  for (int i = 0; i < kSoundCount; ++i) mg->audioClipList.push_back(res.LoadClip(Sounds::Path(ESoundName(i))));
  return root;
}
}  // namespace

void RegisterTemplate(eng::Resources& r) { r.RegisterTemplate(kTemplate, Build); }

}  // namespace Monopoly
