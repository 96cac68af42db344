/*
 * Lays out a game's keys as one column of key pictures and phrases per side. Fill empties the
 * area, looks the game up and has AddColumn stack heading, key rows and phrases downwards; the
 * height it returns lets FillAndFit resize the dialog panel. Heights are worked out beforehand
 * from rough character widths, not measured from drawn text. Words are read while filling, so a
 * change of language needs a new Fill.
 */
#include "shell/KeyHelpPanel.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <vector>

#include "core/KeyHelp.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuild.h"
#include "games/Registry.h"
#include "lang/LanguageMg.h"
#include "shell/DialogFrame.h"
#include "shell/KeyCap.h"
#include "util/GameChrome.h"
#include "util/Palette.h"

namespace dp::KeyHelpPanel {
namespace {
// Sizes in canvas units, chosen to read in an 800 x 600 window, where the canvas is a quarter
// of its size.
constexpr float kPanelMargin = 70;  // under the last line of keys
constexpr float kCap = 90, kCapGap = 10, kSideFont = 60, kDoesFont = 52, kLineGap = 16;

// Null when the current texts have no key help; the callers then fall back to built-in words.
const Language::IKeyHelp* Words() {
  const auto* texts = DialogFrame::Texts();
  return texts && texts->KeyHelp ? &*texts->KeyHelp : nullptr;
}

KeyCap::Arrow ArrowOf(const std::string& key) {
  if (key == "up") return KeyCap::Arrow::Up;
  if (key == "down") return KeyCap::Arrow::Down;
  if (key == "left") return KeyCap::Arrow::Left;
  if (key == "right") return KeyCap::Arrow::Right;
  return KeyCap::Arrow::None;
}

// How wide a character is against the font size, roughly: marks that sit on the letter before
// (Thai vowels and tones, Devanagari signs) take no room, East Asian characters are square.
float CharWidth(char32_t c) {
  if (c < 0x80) return 0.47f;
  const bool thaiMark = c == 0x0E31 || (c >= 0x0E34 && c <= 0x0E3A) || (c >= 0x0E47 && c <= 0x0E4E);
  const bool devanagariMark = (c >= 0x0900 && c <= 0x0903) || (c >= 0x093A && c <= 0x094F) || (c >= 0x0951 && c <= 0x0957);
  if (thaiMark || devanagariMark) return 0;
  if (c >= 0x1100) return 0.95f;
  return 0.55f;
}

// A rough width of a text, enough to size a key and to guess how many lines a phrase wraps to.
float TextWidth(const std::string& utf8, float fontSize) {
  float w = 0;
  for (size_t i = 0; i < utf8.size();) {
    const unsigned char lead = static_cast<unsigned char>(utf8[i]);
    // The lead byte tells the length of the UTF-8 sequence. For C3 A9 it is 2, the mask 0x1F
    // leaves 3, and (3 << 6) | 0x29 gives 0xE9. A stray continuation byte counts as one character,
    // and a sequence cut off at the end is not read past the string.
    const int length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    char32_t c = length == 1 ? lead : lead & (0xFF >> (length + 1));
    for (int k = 1; k < length && i + size_t(k) < utf8.size(); ++k) c = (c << 6) | (static_cast<unsigned char>(utf8[i + size_t(k)]) & 0x3F);
    w += CharWidth(c) * fontSize;
    i += size_t(length);
  }
  return w;
}

float CapWidth(const std::string& key) {
  const std::string label = CapLabel(key);
  // One ASCII letter needs 21 + 56 = 77 and stays at the square 90; "Space" needs 106 + 56 and
  // gets about 162.
  return std::max(kCap, TextWidth(label, kCap * 0.5f) + 56);
}

std::vector<std::string> Keys(const std::string& row) {
  std::vector<std::string> keys;
  std::istringstream in(row);
  for (std::string k; in >> k;) keys.push_back(k);
  return keys;
}

// One row of keys centred on x, its top at y.
void AddRow(eng::Node* column, const std::string& row, float y, eng::Color face) {
  const auto keys = Keys(row);
  // Starting at minus one gap leaves n - 1 gaps for n keys: four square keys make 390, so the row
  // runs from -195 to 195.
  float width = -kCapGap;
  for (const auto& k : keys) width += CapWidth(k) + kCapGap;
  float x = -width / 2;
  for (const auto& k : keys) {
    const float w = CapWidth(k);
    eng::Node* n = eng::UiBuild::MakeNode("Key_" + k, column, {x + w / 2, y - kCap / 2}, {w, kCap});
    auto* cap = n->AddComponent<KeyCap>();
    cap->label = CapLabel(k);
    cap->arrow = ArrowOf(k);
    cap->face = face;
    cap->language = Language::LanguageMg::Instance().FontLanguage();
    x += w + kCapGap;
  }
}

std::string Phrase(KeyDoes does) {
  const auto* words = Words();
  const char* key = PhraseKey(does);
  if (words)
    if (auto it = words->does.find(key); it != words->does.end() && !it->second.empty()) return it->second;
  return key;
}

float AddColumn(eng::Node* area, const std::vector<KeyLine>& lines, bool red, float x, float width) {
  const auto* words = Words();
  // The column has no height and sits on the area's top edge, so y runs negative from 0 there.
  eng::Node* column = eng::UiBuild::MakeNode(red ? "RedKeys" : "BlueKeys", area, {x, area->size().y / 2}, {width, 0});
  const eng::Color deep = red ? Palette::RedDeep : Palette::BlueDeep;
  const std::string side = words && !(red ? words->red : words->blue).empty() ? (red ? words->red : words->blue)
                                                                               : (red ? "Red" : "Blue");
  auto* head = GameChrome::Label(column, "KeySide", side, {0, -kSideFont * 0.6f}, {width, kSideFont * 1.3f}, kSideFont, deep);
  head->SetBold(true);
  float y = -kSideFont * 1.4f;
  for (const KeyLine& line : lines) {
    for (const std::string& row : line.rows) {
      AddRow(column, row, y, red ? Palette::Red : Palette::Blue);
      y -= kCap + kCapGap;
    }
    const std::string does = Phrase(line.does);
    // With a width of 500, twenty ASCII letters come to 489 against 480 usable, so two lines are
    // reserved; an empty phrase still gets one.
    const float height = kDoesFont * 1.35f * std::max(1.f, std::ceil(TextWidth(does, kDoesFont) / (width - 20)));
    auto* text = GameChrome::Label(column, "KeyDoes", does, {0, y - height / 2}, {width, height}, kDoesFont, Palette::Ink);
    text->SetWrap(true);
    y -= height + kLineGap;
  }
  return -y - kLineGap;
}
}  // namespace

std::string CapLabel(const std::string& key) {
  const auto* words = Words();
  if (key == "space") return words && !words->space.empty() ? words->space : "Space";
  if (key == "return") return words && !words->enter.empty() ? words->enter : "Enter";
  if (ArrowOf(key) != KeyCap::Arrow::None) return "";
  std::string up = key;
  for (char& c : up)
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  return up;
}

float Fill(eng::Node* area, const std::string& game, bool redOnly) {
  if (!area) return 0;
  // Cleared before the lookup, so the keys of the game shown before do not stay when this one has
  // none.
  area->DestroyChildren();
  const GameKeyHelp* help = KeyHelpOf(game);
  if (!help) return 0;
  const float w = area->size().x;
  if (redOnly) return AddColumn(area, help->red, true, 0, w * 0.7f);
  // In an area 1000 wide the columns are 480 wide and centred at -250 and 250, which leaves 20
  // between them; the taller one sets the height.
  return std::max(AddColumn(area, help->red, true, -w / 4, w / 2 - 20), AddColumn(area, help->blue, false, w / 4, w / 2 - 20));
}

void FillAndFit(eng::Node* area, const std::string& game, bool redOnly) {
  if (!area || !area->parent()) return;
  const float keys = Fill(area, game, redOnly);
  eng::Node* panel = area->parent();
  // The distance from the panel's top to the area, plus keys and margin: a panel 800 high with the
  // area at y 100 and 454 of keys becomes 400 - 100 + 454 + 70 = 824.
  const float height = panel->size().y / 2 - area->localPosition().y + keys + kPanelMargin;
  const float grow = height - panel->size().y;
  panel->SetSizeDelta({panel->size().x, height});
  // Growing by 24 adds 12 at each end, so lifting the children by 12 keeps their distance from the
  // top, and a second call starts from the same 300. When the panel shrinks they move down.
  for (int i = 0; i < panel->childCount(); ++i) {
    eng::Node* child = panel->child(i);
    child->SetLocalPosition(child->localPosition() + eng::Vec2{0, grow / 2});
  }
}

}  // namespace dp::KeyHelpPanel
