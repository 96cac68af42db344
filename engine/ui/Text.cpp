/*
 * Stores a text's style and draws it with the graphic's current colours.
 */
#include "engine/ui/Text.h"

#include "engine/scene/Node.h"

namespace eng {

void Text::SetStyle(const TextStyle& style) {
  style_ = style;
  SetColor(style.color);
}

void Text::SetAlignment(HAlign h, VAlign v) {
  style_.h = h;
  style_.v = v;
}

void Text::SetOutline(float width, Color c) {
  style_.outline = width;
  style_.outlineColor = c;
}

void Text::OnDraw(DrawList& list) {
  if (text_.empty() || !list.InView(node()->rectMin(), node()->size())) return;
  // Works on a copy, so tints and fades never build up in the stored style; its own colour is
  // replaced by DrawColor().
  TextStyle drawn = style_;
  drawn.color = DrawColor();
  drawn.outlineColor = Faded(style_.outlineColor);
  list.Text(text_, node()->rectMin(), node()->size(), drawn);
}

}  // namespace eng
