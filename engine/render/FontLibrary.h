#pragma once
#include <map>
#include <set>
#include <string>

#include "engine/render/DrawList.h"

typedef struct _TTF_Font TTF_Font;
typedef struct _FcConfig FcConfig;

namespace eng {

/// The writing systems our languages need a font of their own for.
enum class Script { Latin, Devanagari, Thai, Hangul, Kana, Han };

/// Decodes the code point at byte i and moves i past it; malformed bytes come back as U+FFFD.
char32_t NextCodePoint(const std::string& utf8, size_t& i);

/// The first script other than Latin that the UTF-8 text uses (Kana wins over Han, so
/// Japanese with kanji stays Japanese); Latin when there is none.
Script DetectScript(const std::string& utf8);

/// Finds fonts through fontconfig and keeps them open. A text's face comes from its style's
/// language, unless the text itself is in a script that language's font lacks (a language's
/// own name in a language menu). A family that is not installed is logged once; the default
/// family stands in for it, and with no font at all nothing is drawn.
class FontLibrary {
 public:
  struct Face {
    TTF_Font* font = nullptr;
    int id = -1;           ///< stable while the library lives, for cache keys
    const char* script = "Latn";  ///< ISO 15924 tag for shaping
  };

  FontLibrary();
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  /// The face for this text, set to the pixel size and outline; font is null when none exists.
  Face Get(const std::string& utf8, const TextStyle& style, int pixelSize, int outlinePx = 0);
  /// The default (Latin) face, for the letters a script's own font lacks ("AI" in Hindi text).
  Face Fallback(const TextStyle& style, int pixelSize, int outlinePx = 0);

 private:
  struct Open {
    TTF_Font* font = nullptr;
    int size = 0, outline = 0;
  };
  struct Choice {
    std::string family;
    const char* script;
  };
  static Choice Choose(const std::string& language, Script detected);
  int OpenFamily(const std::string& family, bool bold);
  int Load(const std::string& file, int index);
  Face Prepare(int id, const char* script, int pixelSize, int outlinePx);

  bool ttfReady_ = false;
#ifndef __EMSCRIPTEN__
  FcConfig* config_ = nullptr;  ///< our own, loaded on the first look-up
#endif
  std::map<std::pair<std::string, bool>, int> byFamily_;  ///< -1: nothing could be opened
  std::map<std::pair<std::string, int>, int> byFile_;
  std::map<int, Open> open_;
  std::set<std::string> warned_;
};

}  // namespace eng
