// The window repaints only where a frame differs from the one before. Whatever a minigame
// does on screen, the picture kept that way must be the one a renderer drawing each frame
// whole would make, pixel for pixel.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "engine/render/SdlRenderer.h"
#include "tests/fixtures/BuiltGames.h"
#include "tests/fixtures/InProcessGame.h"

namespace {

constexpr int kW = 450, kH = 974;  // the headless screenshot size

/// A game drawn every frame by one renderer that keeps its canvas, as the window does.
class DrawnGame : public testing_support::InProcessGame {
 public:
  explicit DrawnGame(const std::string& game) : InProcessGame(game, /*vsHuman=*/true, /*difficulty=*/1) {
    auto renderer = eng::SdlRenderer::ForSurface(kW, kH);
    kept = renderer.get();
    engine.SetRenderer(std::move(renderer));
  }
  void Frame() override {
    InProcessGame::Frame();
    engine.Draw(eng::Color(0.08f, 0.08f, 0.12f));
  }
  /// Pixels of the kept canvas that differ from the same frame drawn whole.
  size_t DifferingPixels() {
    auto whole = eng::SdlRenderer::ForSurface(kW, kH);
    whole->Draw(engine.drawList(), eng::Color(0.08f, 0.08f, 0.12f));
    int w = 0, h = 0, w2 = 0, h2 = 0;
    const auto a = kept->ReadPixels(w, h), b = whole->ReadPixels(w2, h2);
    if (a.size() != b.size() || a.empty()) return size_t(-1);
    size_t n = 0;
    for (size_t i = 0; i < a.size(); i += 4) n += a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2];
    return n;
  }
  eng::SdlRenderer* kept = nullptr;
};

class Repaint : public testing::TestWithParam<std::string> {};

TEST_P(Repaint, KeptCanvasMatchesTheFrameDrawnWhole) {
  DrawnGame game(GetParam());
  std::mt19937 rng(11);
  std::uniform_real_distribution<float> x(40, 1085), y(40, 2396);
  size_t checked = 0;
  // From the countdown into play, with both halves tapped as players would.
  for (int frame = 0; frame < 300; ++frame) {
    if (frame % 7 == 0) {
      game.Tap({x(rng), y(rng)});
    } else {
      game.Frame();
    }
    if (frame % 30 == 29) {
      ASSERT_EQ(game.DifferingPixels(), 0u) << "frame " << frame;
      ++checked;
    }
  }
  EXPECT_GE(checked, 10u);
}

INSTANTIATE_TEST_SUITE_P(Games, Repaint, testing::ValuesIn(testing_support::BuiltGames()),
                         [](const testing::TestParamInfo<std::string>& i) { return i.param; });

}  // namespace
