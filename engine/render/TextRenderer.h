#pragma once
#include <list>
#include <optional>
#include <string>
#include <unordered_map>

#include <SDL_rect.h>

#include "engine/render/DrawList.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Letterbox.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace eng {

/// Shapes, lays out and draws text commands. Each laid-out block is rendered once, in white at
/// the pixel size it will appear at, and kept as a texture that is tinted when drawn, so text
/// stays crisp at any window size and recolouring costs nothing. The least recently used
/// blocks are dropped when the cache grows too big.
class TextRenderer {
 public:
  explicit TextRenderer(SDL_Renderer* renderer);
  ~TextRenderer();
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  /// Draws a text command through the mapping from its canvas to the output; returns the
  /// rectangles it copied.
  int Draw(const DrawList::Command& cmd, const Letterbox& mapping);
  /// The output pixels a text command's drawing can touch (outline included, turned with the
  /// text); none when it draws nothing.
  std::optional<SDL_FRect> Bounds(const DrawList::Command& cmd, const Letterbox& mapping);
  /// The first line's width and height, in the style's own (canvas) units.
  Vec2 Measure(const std::string& utf8, const TextStyle& style);
  size_t cachedBlocks() const { return lru_.size(); }

 private:
  struct Block {
    SDL_Texture* fill = nullptr;
    SDL_Texture* outline = nullptr;
    int w = 0, h = 0;        ///< fill size in texture pixels
    int outlinePx = 0;
    size_t bytes = 0;
  };
  struct Request {
    const std::string* text;
    const TextStyle* style;
    int pixelSize, outlinePx;
    int boxW, boxH;  ///< the box in texture pixels; 0 = unbounded
  };
  /// Where a command's block lands in the output: its fill and outline rectangles before
  /// turning, and the turn in degrees (clockwise, as the output's y runs down).
  struct Placement {
    const Block* block;
    SDL_FRect fill, outline;
    double angle;
  };
  std::optional<Placement> Place(const DrawList::Command& cmd, const Letterbox& mapping);
  const Block& Get(const Request& r);
  Block Build(const Request& r);
  void Evict();
  void Release(Block& b);

  SDL_Renderer* renderer_;
  FontLibrary fonts_;
  std::list<std::pair<std::string, Block>> lru_;  ///< most recently used first
  std::unordered_map<std::string, std::list<std::pair<std::string, Block>>::iterator> index_;
  size_t bytes_ = 0;
};

}  // namespace eng
