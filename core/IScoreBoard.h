#pragma once

namespace eng { class Text; }

namespace dp {

/// A minigame's two score texts, whichever class owns them; the host reports what they show.
struct IScoreBoard {
  virtual ~IScoreBoard() = default;
  virtual eng::Text* RedScoreText() const = 0;
  virtual eng::Text* BlueScoreText() const = 0;
};

}  // namespace dp
