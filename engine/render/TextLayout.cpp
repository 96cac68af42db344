#include "engine/render/TextLayout.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <string_view>

namespace eng {
namespace {

int RunWidth(TTF_Font* font, const std::string& text) {
  int w = 0, h = 0;
  if (text.empty() || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
  return w;
}

std::vector<std::string> Split(const std::string& s, char sep) {
  std::vector<std::string> parts;
  for (size_t start = 0;;) {
    size_t end = s.find(sep, start);
    parts.push_back(s.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) return parts;
    start = end + 1;
  }
}

// Han, kana and full-width forms are written without spaces, so a line may break between any
// two of them; closing marks stay with the character before them and opening marks with the
// one after, as those scripts are set.
bool IsIdeographic(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
         (c >= 0x20000 && c <= 0x2FFFF);
}

bool Among(char32_t c, std::u32string_view set) { return set.find(c) != std::u32string_view::npos; }

bool MayBreakBetween(char32_t before, char32_t after) {
  if (!IsIdeographic(before) && !IsIdeographic(after)) return false;
  if (Among(after, U"、。，．・：；！？）」』】〉》〕ーぁぃぅぇぉっゃゅょァィゥェォッャュョ!),.:;?")) return false;
  return !Among(before, U"（「『【〈《〔(");
}

// A space-free word cut at every place a line may break inside it.
std::vector<std::string> BreakPieces(const std::string& word) {
  std::vector<std::string> pieces{""};
  char32_t before = 0;
  for (size_t i = 0; i < word.size();) {
    size_t start = i;
    char32_t cp = NextCodePoint(word, i);
    if (start > 0 && MayBreakBetween(before, cp)) pieces.emplace_back();
    pieces.back().append(word, start, i - start);
    before = cp;
  }
  return pieces;
}

// Thai runs its words together without spaces, so a line too long for the box may be cut
// between two Thai letters, though never before a mark or a vowel that follows its consonant,
// nor after a vowel written ahead of it. Words of other scripts are never cut.
bool MayCutBetween(char32_t before, char32_t after) {
  auto thai = [](char32_t c) { return c >= 0x0E01 && c <= 0x0E5B; };
  auto follows = [](char32_t c) {
    return c == 0x0E30 || (c >= 0x0E31 && c <= 0x0E3A) || c == 0x0E45 || (c >= 0x0E47 && c <= 0x0E4E);
  };
  return thai(before) && thai(after) && !follows(after) && !(before >= 0x0E40 && before <= 0x0E44);
}

std::vector<std::string> Clusters(const std::string& word) {
  std::vector<std::string> clusters;
  char32_t before = 0;
  for (size_t i = 0; i < word.size();) {
    size_t start = i;
    char32_t cp = NextCodePoint(word, i);
    if (clusters.empty() || MayCutBetween(before, cp)) clusters.emplace_back();
    clusters.back().append(word, start, i - start);
    before = cp;
  }
  return clusters;
}

}  // namespace

FontLibrary::Face TextLayout::FaceFor(bool fallback, int outlinePx) const {
  return fallback ? fonts_->Fallback(style_, pixelSize_, outlinePx) : fonts_->Get(text_, style_, pixelSize_, outlinePx);
}

std::vector<TextLayout::Run> TextLayout::SplitRuns(const std::string& line) const {
  TTF_Font* own = FaceFor(false, 0).font;
  TTF_Font* latin = FaceFor(true, 0).font;
  if (!latin || latin == own) return {Run{line, false}};
  std::vector<Run> runs;
  bool current = false;
  for (size_t i = 0; i < line.size();) {
    size_t start = i;
    char32_t cp = NextCodePoint(line, i);
    bool inOwn = TTF_GlyphIsProvided32(own, Uint32(cp)), inLatin = TTF_GlyphIsProvided32(latin, Uint32(cp));
    // Spaces, digits and marks that both faces have stay with the run they are in.
    bool pick = inOwn ? (inLatin && current) : inLatin;
    if (runs.empty() || pick != current) runs.push_back({"", pick});
    current = pick;
    runs.back().text.append(line, start, i - start);
  }
  if (runs.empty()) runs.push_back({"", false});
  return runs;
}

int TextLayout::Width(const std::vector<Run>& runs) const {
  int w = 0;
  for (const auto& r : runs) w += RunWidth(FaceFor(r.fallback, 0).font, r.text);
  return w;
}

void TextLayout::AddLine(std::vector<Run> runs) {
  Line line;
  for (auto& r : runs) {
    r.x = line.width;
    r.width = RunWidth(FaceFor(r.fallback, 0).font, r.text);
    line.width += r.width;
  }
  line.runs = std::move(runs);
  width_ = std::max(width_, line.width);
  lines_.push_back(std::move(line));
}

TextLayout TextLayout::Make(FontLibrary& fonts, const std::string& utf8, const TextStyle& style, int pixelSize,
                            int wrapWidth) {
  TextLayout t;
  t.fonts_ = &fonts;
  t.text_ = utf8;
  t.style_ = style;
  t.pixelSize_ = pixelSize;
  FontLibrary::Face own = t.FaceFor(false, 0);
  if (!own.font) return t;
  for (const std::string& para : Split(utf8, '\n')) {
    if (wrapWidth <= 0) {
      t.AddLine(t.SplitRuns(para));
      continue;
    }
    std::string current;
    // A Thai phrase wider than the box is cut between letters rather than left for the text
    // to shrink until it fits.
    auto cutLongWord = [&t, &current, wrapWidth] {
      if (t.Width(t.SplitRuns(current)) <= wrapWidth) return;
      std::string line;
      for (const std::string& cluster : Clusters(current)) {
        if (line.empty() || t.Width(t.SplitRuns(line + cluster)) <= wrapWidth) {
          line += cluster;
        } else {
          t.AddLine(t.SplitRuns(line));
          line = cluster;
        }
      }
      current = std::move(line);
    };
    for (const std::string& word : Split(para, ' ')) {
      bool startsWord = true;
      for (const std::string& piece : BreakPieces(word)) {
        std::string candidate = current.empty() ? piece : current + (startsWord ? " " : "") + piece;
        startsWord = false;
        if (current.empty() || t.Width(t.SplitRuns(candidate)) <= wrapWidth) {
          current = std::move(candidate);
        } else {
          t.AddLine(t.SplitRuns(current));
          current = piece;
        }
        cutLongWord();
      }
    }
    t.AddLine(t.SplitRuns(current));
  }
  bool anyFallback = false;
  for (const auto& line : t.lines_)
    for (const auto& r : line.runs) anyFallback = anyFallback || r.fallback;
  int descent = TTF_FontDescent(own.font);
  t.ascent_ = TTF_FontAscent(own.font);
  t.lineSkip_ = TTF_FontLineSkip(own.font);
  if (anyFallback) {
    TTF_Font* latin = t.FaceFor(true, 0).font;
    t.ascent_ = std::max(t.ascent_, TTF_FontAscent(latin));
    descent = std::min(descent, TTF_FontDescent(latin));
    t.lineSkip_ = std::max(t.lineSkip_, TTF_FontLineSkip(latin));
  }
  t.lineHeight_ = t.ascent_ - descent;
  t.height_ = t.lineHeight_ + int(t.lines_.size() - 1) * t.lineSkip_;
  t.ok_ = true;
  return t;
}

SDL_Surface* TextLayout::Rasterize(int outlinePx) const {
  if (!ok_ || width_ <= 0 || height_ <= 0) return nullptr;
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width_ + 2 * outlinePx, height_ + 2 * outlinePx, 32,
                                                    SDL_PIXELFORMAT_ARGB8888);
  if (!out) return nullptr;
  // Each face's own ascent puts its run on the shared baseline; read them before an outline
  // changes the metrics.
  int ascentOwn = TTF_FontAscent(FaceFor(false, 0).font), ascentLatin = 0;
  if (FontLibrary::Face latin = FaceFor(true, 0); latin.font) ascentLatin = TTF_FontAscent(latin.font);
  const SDL_Color white{255, 255, 255, 255};
  for (size_t k = 0; k < lines_.size(); ++k) {
    const Line& line = lines_[k];
    int baseline = int(k) * lineSkip_ + ascent_;
    int x = style_.h == HAlign::Left ? 0 : style_.h == HAlign::Right ? width_ - line.width : (width_ - line.width) / 2;
    for (const Run& r : line.runs) {
      if (r.text.empty()) continue;
      SDL_Surface* glyphs = TTF_RenderUTF8_Blended(FaceFor(r.fallback, outlinePx).font, r.text.c_str(), white);
      if (!glyphs) continue;
      // An outlined run is as much bigger on each side as the surface is, so it lands in place.
      SDL_Rect at{x + r.x, baseline - (r.fallback ? ascentLatin : ascentOwn), glyphs->w, glyphs->h};
      SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_BLEND);
      SDL_BlitSurface(glyphs, nullptr, out, &at);
      SDL_FreeSurface(glyphs);
    }
  }
  // Blending onto transparent pixels darkens soft edges; everything here is white, so only
  // the alpha carries the glyphs.
  SDL_LockSurface(out);
  for (int y = 0; y < out->h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(out->pixels) + size_t(y) * size_t(out->pitch));
    for (int x = 0; x < out->w; ++x) row[x] |= 0x00FFFFFFu;
  }
  SDL_UnlockSurface(out);
  return out;
}

}  // namespace eng
