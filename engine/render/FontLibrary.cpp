/*
 * Turns a text's language and characters into an open SDL_ttf font set to the wanted size and
 * outline. Get detects the script, Choose maps language and script to a family and shaping tag,
 * OpenFamily finds the family's file, Load opens it and Prepare sets it up. Family and file
 * look-ups are remembered, failures included, under ids that index open_. Fonts are shared and
 * reconfigured in place, so a returned Face keeps its size, outline and script only until a later
 * Get or Fallback lands on the same id.
 */
#include "engine/render/FontLibrary.h"

#include <SDL_ttf.h>
#ifndef __EMSCRIPTEN__
#include <fontconfig/fontconfig.h>
#endif

#include <algorithm>
#include <cctype>

#include "engine/base/Log.h"

namespace eng {
namespace {

constexpr const char* kDefaultFamily = "Noto Sans";

#ifdef __EMSCRIPTEN__
// The browser has no font configuration: the page bundles these files, cut down to the
// characters the game shows. CJK comes in regular only, which also stands in for bold:
// three bold CJK faces would double the download.
constexpr const char* kBundledFonts = "/fonts/";
// Looked up by family and weight. Where both weights name one file, Load's file cache gives them
// the same id, so the font is opened once.
const struct { const char* family; bool bold; const char* file; } kBundled[] = {
    {"Noto Sans", false, "NotoSans-Regular.ttf"},
    {"Noto Sans", true, "NotoSans-Bold.ttf"},
    {"Noto Sans Devanagari", false, "NotoSansDevanagari-Regular.ttf"},
    {"Noto Sans Devanagari", true, "NotoSansDevanagari-Bold.ttf"},
    {"Noto Sans Thai", false, "NotoSansThai-Regular.ttf"},
    {"Noto Sans Thai", true, "NotoSansThai-Bold.ttf"},
    {"Noto Sans CJK JP", false, "NotoSansCJKjp-Regular.otf"},
    {"Noto Sans CJK JP", true, "NotoSansCJKjp-Regular.otf"},
    {"Noto Sans CJK KR", false, "NotoSansCJKkr-Regular.otf"},
    {"Noto Sans CJK KR", true, "NotoSansCJKkr-Regular.otf"},
    {"Noto Sans CJK TC", false, "NotoSansCJKtc-Regular.otf"},
    {"Noto Sans CJK TC", true, "NotoSansCJKtc-Regular.otf"},
};
#endif

}  // namespace

// Bytes past the end read as 0, which is no continuation byte, so a truncated sequence ends as
// malformed instead of reading beyond the string. Each call advances i by at least one, which lets
// callers loop until the end.
char32_t NextCodePoint(const std::string& s, size_t& i) {
  auto byte = [&](size_t k) { return k < s.size() ? static_cast<unsigned char>(s[k]) : 0u; };
  unsigned c = byte(i);
  // The lead byte's top bits tell how many continuation bytes follow; -1 marks a byte that cannot
  // start a sequence.
  int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
  if (extra < 0) { ++i; return 0xFFFD; }
  // The mask keeps the lead byte's payload bits. For E0 A4 95 it leaves 0, then 0x24 and 0x15 are
  // shifted in, giving U+0915.
  char32_t cp = extra == 0 ? c : c & (0x3Fu >> extra);
  for (int k = 1; k <= extra; ++k) {
    unsigned b = byte(i + size_t(k));
    // Skips only the bytes accepted so far; the one that broke the sequence is read next as a
    // possible lead byte.
    if ((b & 0xC0) != 0x80) { i += size_t(k); return 0xFFFD; }
    cp = (cp << 6) | (b & 0x3F);
  }
  i += size_t(extra) + 1;
  return cp;
}

namespace {

// Whatever lies outside these blocks counts as Latin, including digits, punctuation and U+FFFD, so
// such characters never sway the choice of font.
Script ScriptOf(char32_t cp) {
  if (cp >= 0x0900 && cp <= 0x097F) return Script::Devanagari;
  if (cp >= 0x0E00 && cp <= 0x0E7F) return Script::Thai;
  if ((cp >= 0xAC00 && cp <= 0xD7AF) || (cp >= 0x1100 && cp <= 0x11FF) || (cp >= 0x3130 && cp <= 0x318F))
    return Script::Hangul;
  if (cp >= 0x3040 && cp <= 0x30FF) return Script::Kana;
  if ((cp >= 0x4E00 && cp <= 0x9FFF) || (cp >= 0x3400 && cp <= 0x4DBF) || (cp >= 0xF900 && cp <= 0xFAFF))
    return Script::Han;
  return Script::Latin;
}

bool IsCjk(Script s) { return s == Script::Han || s == Script::Kana || s == Script::Hangul; }

bool SameName(const std::string& a, const char* b) {
  std::string x = a, y = b;
  auto lower = [](std::string& v) { for (auto& ch : v) ch = char(std::tolower(static_cast<unsigned char>(ch))); };
  lower(x);
  lower(y);
  return x == y;
}

}  // namespace

// Han is only remembered, because kana may still follow: a text of two kanji and then a hiragana
// letter returns Kana. Other non-Latin scripts end the scan at once.
Script DetectScript(const std::string& utf8) {
  bool han = false;
  for (size_t i = 0; i < utf8.size();) {
    Script s = ScriptOf(NextCodePoint(utf8, i));
    if (s == Script::Han) han = true;
    else if (s != Script::Latin) return s;
  }
  return han ? Script::Han : Script::Latin;
}

FontLibrary::FontLibrary() {
  ttfReady_ = TTF_Init() == 0;
  if (!ttfReady_) Log::Error(std::string("text is off: cannot start the font engine: ") + TTF_GetError());
}

FontLibrary::~FontLibrary() {
  // Fonts must be closed before TTF_Quit shuts the engine down.
  for (auto& [id, f] : open_) TTF_CloseFont(f.font);
  if (ttfReady_) TTF_Quit();
#ifndef __EMSCRIPTEN__
  if (config_) FcConfigDestroy(config_);
#endif
}

// The language must match a table entry exactly; an empty or unlisted one keeps the default family
// with Latin as its own script.
FontLibrary::Choice FontLibrary::Choose(const std::string& language, Script detected) {
  static const struct { const char* language; const char* family; Script script; } kByLanguage[] = {
      {"Hindi", "Noto Sans Devanagari", Script::Devanagari},
      {"Thai", "Noto Sans Thai", Script::Thai},
      {"Chinese", "Noto Sans CJK TC", Script::Han},
      {"Japanese", "Noto Sans CJK JP", Script::Kana},
      {"Korean", "Noto Sans CJK KR", Script::Hangul},
  };
  Choice choice{kDefaultFamily, "Latn"};
  Script own = Script::Latin;
  for (auto& e : kByLanguage)
    if (language == e.language) {
      choice.family = e.family;
      own = e.script;
    }
  // A CJK font covers all three East Asian scripts; anything else needs its own font.
  bool covered = detected == Script::Latin || detected == own || (IsCjk(own) && IsCjk(detected));
  // The text's script overrides the language here. Thai text under Hindi switches to the Thai
  // family, while Hangul under Japanese keeps the Japanese one.
  if (!covered) {
    switch (detected) {
      case Script::Devanagari: choice.family = "Noto Sans Devanagari"; break;
      case Script::Thai: choice.family = "Noto Sans Thai"; break;
      case Script::Hangul: choice.family = "Noto Sans CJK KR"; break;
      case Script::Kana: choice.family = "Noto Sans CJK JP"; break;
      case Script::Han: choice.family = "Noto Sans CJK TC"; break;  // our Chinese is Traditional
      case Script::Latin: break;
    }
  }
  // Latin text takes the tag of the language's own script, so digits under Hindi are shaped as
  // "Deva". Other text is tagged by what it contains: Han-only text under Japanese keeps the
  // Japanese family but gets "Hani".
  Script shaping = detected == Script::Latin ? (covered ? own : Script::Latin) : detected;
  switch (shaping) {
    case Script::Devanagari: choice.script = "Deva"; break;
    case Script::Thai: choice.script = "Thai"; break;
    case Script::Hangul: choice.script = "Hang"; break;
    case Script::Kana: choice.script = "Kana"; break;
    case Script::Han: choice.script = "Hani"; break;
    case Script::Latin: choice.script = "Latn"; break;
  }
  return choice;
}

int FontLibrary::Load(const std::string& file, int index) {
  auto key = std::make_pair(file, index);
  if (auto it = byFile_.find(key); it != byFile_.end()) return it->second;
  // The opening size of 16 is provisional, but it must agree with the size recorded in open_, or
  // Prepare would skip a resize that is needed.
  TTF_Font* font = TTF_OpenFontIndex(file.c_str(), 16, index);
  int id = -1;
  if (font) {
    // The count works as a fresh id because entries are never removed while the library lives.
    id = int(open_.size());
    open_[id] = {font, 16, 0};
    TTF_SetFontDirection(font, TTF_DIRECTION_LTR);
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  } else {
    Log::Warning("cannot open font " + file + ": " + TTF_GetError());
  }
  // A failure is stored as -1 too, so a bad file is neither retried nor logged again.
  byFile_[key] = id;
  return id;
}

int FontLibrary::OpenFamily(const std::string& family, bool bold) {
  auto key = std::make_pair(family, bold);
  if (auto it = byFamily_.find(key); it != byFamily_.end()) return it->second;
  int id = -1;
#ifdef __EMSCRIPTEN__
  for (auto& f : kBundled)
    if (f.bold == bold && SameName(family, f.family)) id = Load(std::string(kBundledFonts) + f.file, 0);
#else
  // A private configuration, so nothing of fontconfig's global state outlives the library.
  if (!config_) config_ = FcInitLoadConfigAndFonts();
  if (FcConfig* config = config_) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    // FcFontMatch expects a pattern that has been through both substitutions, configuration rules
    // first and then defaults.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(config, pattern, &result)) {
      // Both strings point into the match, so it may only be destroyed after Load has been given
      // its own std::string copy of the path.
      FcChar8 *file = nullptr, *name = nullptr;
      int index = 0;
      bool exact = false;
      // A font can list several family names; one equal to the requested name, ignoring case, is
      // enough.
      for (int k = 0; FcPatternGetString(match, FC_FAMILY, k, &name) == FcResultMatch; ++k)
        exact = exact || SameName(family, reinterpret_cast<const char*>(name));
      FcPatternGetInteger(match, FC_INDEX, 0, &index);
      // Fontconfig always offers something; a different family would draw the wrong script.
      if (exact && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch)
        id = Load(reinterpret_cast<const char*>(file), index);
      FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
  }
#endif
  // The set is keyed by family alone, so a family missing in both weights is reported once.
  if (id < 0 && warned_.insert(family).second) Log::Warning("font family not found: " + family);
  byFamily_[key] = id;
  return id;
}

FontLibrary::Face FontLibrary::Get(const std::string& utf8, const TextStyle& style, int pixelSize, int outlinePx) {
  Face face;
  if (!ttfReady_ || pixelSize < 1) return face;
  Choice choice = Choose(style.language, DetectScript(utf8));
  int id = OpenFamily(choice.family, style.bold);
  // The right script in regular weight is preferred to bold letters from the default family, which
  // comes last.
  if (id < 0 && style.bold) id = OpenFamily(choice.family, false);
  if (id < 0 && choice.family != kDefaultFamily) id = OpenFamily(kDefaultFamily, style.bold);
  return id < 0 ? face : Prepare(id, choice.script, pixelSize, outlinePx);
}

FontLibrary::Face FontLibrary::Fallback(const TextStyle& style, int pixelSize, int outlinePx) {
  if (!ttfReady_ || pixelSize < 1) return {};
  int id = OpenFamily(kDefaultFamily, style.bold);
  if (id < 0 && style.bold) id = OpenFamily(kDefaultFamily, false);
  return id < 0 ? Face{} : Prepare(id, "Latn", pixelSize, outlinePx);
}

// Needs an id that Load returned successfully: open_[id] would quietly create an entry with a null
// font for any other.
FontLibrary::Face FontLibrary::Prepare(int id, const char* script, int pixelSize, int outlinePx) {
  Face face;
  Open& f = open_[id];
  // Changing either flushes the font's glyph cache, so only do it when it differs.
  if (f.size != pixelSize) {
    TTF_SetFontSize(f.font, pixelSize);
    f.size = pixelSize;
  }
  if (f.outline != outlinePx) {
    TTF_SetFontOutline(f.font, outlinePx);
    f.outline = outlinePx;
  }
  // Set on each call because one font can serve several tags, such as "Kana" and "Hani" for the
  // Japanese family.
  TTF_SetFontScriptName(f.font, script);
  face.font = f.font;
  face.id = id;
  face.script = script;
  return face;
}

}  // namespace eng
