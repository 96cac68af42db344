#pragma once

namespace KanGarooGame {

/// What the computer reads of a piece of the course: its kind, where it is and how wide it
/// reports itself, in world units of the side's frame.
class ISpaceMsg {
 public:
  virtual ~ISpaceMsg() = default;
  virtual bool IsDestory() const = 0;
  virtual bool IsGround() const = 0;
  /// The piece's centre.
  virtual float WorldSpacePosX() const = 0;
  virtual float WorldSpaceWidth() const = 0;
};

/// A walk over a sequence: Reset, then Next until it returns false.
template <class T>
class INext {
 public:
  virtual ~INext() = default;
  virtual void Reset() = 0;
  virtual bool Next(T& target) = 0;
};

}  // namespace KanGarooGame
