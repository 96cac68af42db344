#pragma once
#include <string>

#include "engine/render/DrawList.h"
#include "engine/ui/Graphic.h"

namespace eng {

/// A text laid in the node's rectangle. Its colour is the graphic's colour (so fades and
/// button tints reach it like any graphic); the style gives size, alignment, weight, wrapping,
/// outline and the language whose font it needs. Texts take no pointers unless asked to.
class Text : public Graphic {
 public:
  Text() : Graphic(false) {}
  explicit Text(std::string text) : Graphic(false), text_(std::move(text)) {}

  const std::string& text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }

  const TextStyle& style() const { return style_; }
  /// Takes the whole style; its colour becomes the graphic's colour.
  void SetStyle(const TextStyle& style);
  void SetFontSize(float size) { style_.size = size; }
  void SetAlignment(HAlign h, VAlign v = VAlign::Middle);
  void SetBold(bool bold) { style_.bold = bold; }
  void SetWrap(bool wrap) { style_.wrap = wrap; }
  void SetOutline(float width, Color c);
  void SetLanguage(std::string language) { style_.language = std::move(language); }

  void OnDraw(DrawList& list) override;

 private:
  std::string text_;
  TextStyle style_;
};

}  // namespace eng
