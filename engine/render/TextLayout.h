#pragma once
#include <string>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/FontLibrary.h"

struct SDL_Surface;

namespace eng {

/// Text broken into lines and the lines into runs of one face each, measured in pixels. A
/// script's own font usually lacks Latin letters, so those letters go to the default face and
/// the runs are set side by side on one baseline. Lines break at '\n' and, given a width, at
/// spaces (or between the characters of scripts written without them) before the line
/// would overflow.
class TextLayout {
 public:
  static TextLayout Make(FontLibrary& fonts, const std::string& utf8, const TextStyle& style, int pixelSize,
                         int wrapWidth);

  bool empty() const { return !ok_; }
  int width() const { return width_; }
  int height() const { return height_; }
  int firstLineWidth() const { return lines_.empty() ? 0 : lines_[0].width; }
  int lineHeight() const { return lineHeight_; }

  /// Draws the layout in white on a transparent surface; with an outline, the surface is
  /// larger by the outline on every side. The caller frees it. Null when nothing shows.
  SDL_Surface* Rasterize(int outlinePx) const;

 private:
  struct Run {
    std::string text;
    bool fallback = false;  ///< set in the default face
    int x = 0, width = 0;
  };
  struct Line {
    std::vector<Run> runs;
    int width = 0;
  };
  std::vector<Run> SplitRuns(const std::string& line) const;
  int Width(const std::vector<Run>& runs) const;
  void AddLine(std::vector<Run> runs);
  FontLibrary::Face FaceFor(bool fallback, int outlinePx) const;

  FontLibrary* fonts_ = nullptr;
  std::string text_;
  TextStyle style_;
  int pixelSize_ = 0;
  bool ok_ = false;
  std::vector<Line> lines_;
  int width_ = 0, height_ = 0, lineHeight_ = 0, lineSkip_ = 0, ascent_ = 0;
};

}  // namespace eng
