// Sounds are synthesised when something needs their samples, not at start-up: a headless run
// plays on the silent device, which goes by a clip's length alone, so it synthesises nothing
// however much it plays.
#include <gtest/gtest.h>

#include <string>

#include "app/Monkey.h"
#include "engine/audio/AudioClip.h"
#include "tests/fixtures/InProcessGame.h"

namespace {

class MonkeyGame : public testing_support::InProcessGame {
 public:
  MonkeyGame(const std::string& game, uint64_t seed) : InProcessGame(game, true, 1), monkey_(seed) {}
  void Frame() override {
    monkey_.Feed(engine);
    InProcessGame::Frame();
  }

 private:
  app::Monkey monkey_;
};

TEST(SoundOnDemand, AHeadlessGameSynthesisesNoSoundWhilePlayingMany) {
  const int before = eng::AudioClip::RenderCount();
  for (const char* game : {"WhackamoleGame", "MusicGame", "MazeGame"}) {
    SCOPED_TRACE(game);
    MonkeyGame play(game, 9);
    play.Run(20);
    EXPECT_GT(play.All("sound").size(), 3u);
  }
  EXPECT_EQ(eng::AudioClip::RenderCount(), before);
}

}  // namespace
