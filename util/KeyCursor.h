#pragma once
#include <functional>
#include <span>

#include "engine/base/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "util/PlayerKeys.h"

namespace eng {
class Input;
}

namespace dp {

/// Each side's keys in a game played with a cursor, as the game's own key table lists them.
struct CursorKeys {
  SideKeys red, blue;
  constexpr const SideKeys& For(bool isRed) const { return isRed ? red : blue; }
};

/// A place the cursor can stand on (a square, a card), in the space of the cursor's parent.
/// A place that is not open (a card that has left the table) is passed over.
struct CursorSpot {
  eng::Vec2 at;
  float rotation = 0;
  bool open = true;
};

/// A side's keyboard cursor over the places of a board or a table, drawn as a soft rounded
/// highlight in the side's colour under what it points at.
///
/// Touch players never see it: it stays hidden until the side first presses one of its keys,
/// and that first press only shows it, on the place nearest the middle, so nobody acts on a
/// place they have not seen. After that a direction key steps to the nearest open place that
/// way (at the edge it stays: no wrap) and the action key picks the place under it.
///
///   dp::KeyCursor* c = dp::KeyCursor::Create(board, "RedCursor", true, keys.red, {250, 250}, 34);
///   if (myTurn) if (int picked = c->Read(input, spots); picked >= 0) Tap(picked);
///   c->Show(myTurn, spots);
class KeyCursor : public eng::Component {
 public:
  /// The cursor's node under parent, hidden; make it before the nodes it is to lie under.
  static KeyCursor* Create(eng::Node* parent, const char* name, bool red, const SideKeys& keys, eng::Vec2 size,
                           float radius);

  /// Reads the side's keys of this frame: the place picked with the action key, or -1.
  int Read(const eng::Input& input, std::span<const CursorSpot> spots);
  /// Shows the highlight on its place while the side may act and has used its keys.
  void Show(bool sidesTurn, std::span<const CursorSpot> spots);

  /// The side has pressed one of its keys (the cursor has appeared).
  bool used() const { return used_; }
  /// The place the cursor is on, or -1 before it appeared.
  int spot() const { return spot_; }

  /// The open place a step in direction (dx, dy) reaches from place `from`: the nearest one
  /// within 45 degrees of the direction, counting sideways distance double; `from` itself
  /// when there is none.
  static int Step(std::span<const CursorSpot> spots, int from, int dx, int dy);
  /// The open place nearest the point, or -1 when none is open.
  static int Nearest(std::span<const CursorSpot> spots, eng::Vec2 to);

 private:
  /// Keeps the cursor on an open place: off a place that has gone, to the nearest one left.
  void Settle(std::span<const CursorSpot> spots);
  void MoveTo(int spot, std::span<const CursorSpot> spots);
  void Bounce();

  bool red_ = true;
  SideKeys keys_{};
  bool used_ = false;
  int spot_ = -1;
  eng::Vec2 lastAt_;
  eng::TweenRef punch_;
};

/// Both sides' cursors of a game, read and shown alike.
struct SideCursors {
  eng::Ref<KeyCursor> red, blue;

  /// Reads the keys of each side that may act now; `pick` gets each place an action key picked.
  void Read(std::span<const CursorSpot> spots, const std::function<bool(bool red)>& mayAct,
            const std::function<void(int spot)>& pick);
  /// Shows each side's cursor while that side may act. Call it after the frame's routines
  /// (LateUpdate), which pass turns, so a cursor never lags its turn by a frame.
  void Show(std::span<const CursorSpot> spots, const std::function<bool(bool red)>& mayAct);
};

}  // namespace dp
