#!/bin/sh
# Lays out a new minigame folder with every file role of docs/adding-a-minigame.md, each with a
# minimal body that compiles. It registers nothing: the game joins the build and the catalog
# when its author adds its line to games/registry.cpp.
#
#   scripts/new-minigame.sh NAME [FOLDER [NAMESPACE]]
#
# NAME is the catalog name (the GamePrefabName of data/gameInfo_*.json), e.g. SnakeGame.
# FOLDER defaults to the name without "Game" in lower case (games/snake), NAMESPACE to NAME.
set -eu

usage() {
  echo "usage: $0 NAME [FOLDER [NAMESPACE]]   e.g. $0 SnakeGame snake SnakeGame" >&2
  exit 1
}

[ $# -ge 1 ] && [ $# -le 3 ] || usage
name=$1
case $name in
  *[!A-Za-z0-9]* | [!A-Z]*) echo "NAME must be a catalog name such as SnakeGame" >&2; exit 1 ;;
esac
prefix=${name%Game}
[ -n "$prefix" ] || usage
folder=${2:-$(printf '%s' "$prefix" | tr 'A-Z' 'a-z')}
ns=${3:-$name}
case $folder in
  *[!a-z0-9]* | "") echo "FOLDER must be lower-case letters and digits" >&2; exit 1 ;;
esac
case $ns in
  *[!A-Za-z0-9_]* | [!A-Za-z]*) echo "NAMESPACE must be a C++ identifier" >&2; exit 1 ;;
esac

root=$(cd "$(dirname "$0")/.." && pwd)
dir=$root/games/$folder
if [ -e "$dir" ]; then
  echo "games/$folder already exists" >&2
  exit 1
fi
mkdir -p "$dir/tests"

fill() {
  sed -e "s/@NAME@/$name/g" -e "s/@PREFIX@/$prefix/g" -e "s/@FOLDER@/$folder/g" -e "s/@NS@/$ns/g"
}

# write FILE: the text on stdin, and the file's name, with the placeholders filled in.
write() {
  fill >"$dir/$(printf '%s' "$1" | fill)"
}

write Register.h <<'EOF'
#pragma once

namespace eng {
class Resources;
}

namespace @NS@ {

/// Registers "@NAME@": its pictures, its clips and its template.
void Register(eng::Resources& resources);

}  // namespace @NS@
EOF

write Register.cpp <<'EOF'
#include "games/@FOLDER@/Register.h"

#include "games/@FOLDER@/@PREFIX@Pictures.h"
#include "games/@FOLDER@/@PREFIX@Sounds.h"
#include "games/@FOLDER@/@PREFIX@Template.h"

namespace @NS@ {

void Register(eng::Resources& r) {
  Pictures::Register(r);
  Sounds::Register(r);
  RegisterTemplate(r);
}

}  // namespace @NS@
EOF

write @PREFIX@Tuning.h <<'EOF'
#pragma once

namespace @NS@ {

/// Every tuning value of the game, under the names its template gives them.
struct Tuning {
  int winScore = 5;             ///< points that win the game
  float scoreDistance = 980;    ///< the score badges' distance from the centre line
};
inline constexpr Tuning kTuning;

}  // namespace @NS@
EOF

write @PREFIX@GameMg.h <<'EOF'
#pragma once
#include "core/GamePrefabBaseMg.h"

namespace @NS@ {

/// The entry component of "@NAME@", on the root of its template.
class @PREFIX@GameMg : public dp::GamePrefabBaseMg {
 public:
  /// One point for the side; the game ends when a side reaches the winning score.
  void Score(bool red);

 protected:
  void InitData() override;
  void InitView() override;
  void GameStart() override;
  void GameEndCallback() override;
  void OnRemoveView() override;
};

}  // namespace @NS@
EOF

write @PREFIX@GameMg.cpp <<'EOF'
#include "games/@FOLDER@/@PREFIX@GameMg.h"

#include "games/@FOLDER@/@PREFIX@Tuning.h"

namespace @NS@ {

void @PREFIX@GameMg::Score(bool red) {
  OnGardeBase(red);
  if (GardeVal() >= kTuning.winScore || GardeEnemyVal() >= kTuning.winScore) GameEnd();
}

void @PREFIX@GameMg::InitData() {}
void @PREFIX@GameMg::InitView() {}
void @PREFIX@GameMg::GameStart() {}
void @PREFIX@GameMg::GameEndCallback() {}
void @PREFIX@GameMg::OnRemoveView() {}

}  // namespace @NS@
EOF

write @PREFIX@Template.h <<'EOF'
#pragma once

namespace eng {
class Resources;
}

namespace @NS@ {

/// The catalog name: the key of the game everywhere (catalog, trace, analytics).
inline constexpr const char* kGameName = "@NAME@";
inline constexpr const char* kTemplate = "GamePrefabs/@NAME@";

/// Registers the template the host instantiates.
void RegisterTemplate(eng::Resources& resources);

}  // namespace @NS@
EOF

write @PREFIX@Template.cpp <<'EOF'
#include "games/@FOLDER@/@PREFIX@Template.h"

#include "core/GameMg.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "games/@FOLDER@/@PREFIX@GameMg.h"
#include "games/@FOLDER@/@PREFIX@Tuning.h"
#include "util/GameChrome.h"

namespace @NS@ {
namespace {

eng::Node* Build(eng::Node* parent) {
  const bool twoPlayers = dp::GameMg::Instance().PkType == dp::EPKType::User;
  eng::Node* root = eng::Node::Create(kGameName, parent);
  root->Stretch();
  dp::GameChrome::Backdrop(root);
  auto scores = dp::GameChrome::ScoreBadges(root, kTuning.scoreDistance, twoPlayers);
  auto* mg = root->AddComponent<@PREFIX@GameMg>();
  mg->BaseRt = root;
  mg->GardeText = scores.red;
  mg->GardeEnemyText = scores.blue;
  return root;
}

}  // namespace

void RegisterTemplate(eng::Resources& r) { r.RegisterTemplate(kTemplate, Build); }

}  // namespace @NS@
EOF

write @PREFIX@Pictures.h <<'EOF'
#pragma once

namespace eng {
class Resources;
}

namespace @NS@::Pictures {

/// The emblem on the home list and in the dialogs.
inline constexpr const char* kSkin = "GameSkin/@NAME@";

/// Registers the game's pictures, drawn by code at any size.
void Register(eng::Resources& resources);

}  // namespace @NS@::Pictures
EOF

write @PREFIX@Pictures.cpp <<'EOF'
#include "games/@FOLDER@/@PREFIX@Pictures.h"

#include "engine/assets/Resources.h"
#include "engine/render/DrawList.h"
#include "util/Palette.h"

namespace @NS@::Pictures {
namespace {

void DrawSkin(eng::DrawList& d, eng::Vec2 min, eng::Vec2 size, eng::Color tint) {
  d.RoundRect(min, size, size.x * 0.12f, dp::Palette::Paper * tint);
  const eng::Vec2 c = min + size * 0.5f;
  d.Circle(c - eng::Vec2{size.x * 0.18f, 0}, size.x * 0.16f, dp::Palette::Red * tint);
  d.Circle(c + eng::Vec2{size.x * 0.18f, 0}, size.x * 0.16f, dp::Palette::Blue * tint);
}

}  // namespace

void Register(eng::Resources& r) { r.RegisterPicture(kSkin, DrawSkin); }

}  // namespace @NS@::Pictures
EOF

write @PREFIX@Sounds.h <<'EOF'
#pragma once

namespace eng {
class Resources;
}

namespace @NS@::Sounds {

inline constexpr const char* kPoint = "Sound/@NAME@/point";  ///< a side scores

/// Synthesises and registers the clips.
void Register(eng::Resources& resources);

}  // namespace @NS@::Sounds
EOF

write @PREFIX@Sounds.cpp <<'EOF'
#include "games/@FOLDER@/@PREFIX@Sounds.h"

#include "engine/assets/Resources.h"
#include "engine/audio/Synth.h"

namespace @NS@::Sounds {

void Register(eng::Resources& r) {
  using W = eng::SynthNote::Wave;
  r.RegisterClip(kPoint, eng::Synthesize("point", {{W::Triangle, 0, 0.18f, 660, 990, 0.4f, 0.004f, 0.12f}}));
}

}  // namespace @NS@::Sounds
EOF

write tests/@PREFIX@RulesTest.cpp <<'EOF'
#include <gtest/gtest.h>

#include "games/@FOLDER@/@PREFIX@GameMg.h"
#include "tests/fixtures/InProcessGame.h"

namespace @NS@ {
namespace {
using testing_support::InProcessGame;

TEST(@PREFIX@Rules, StartsAfterTheCountdownWithBothScoresAtZero) {
  InProcessGame game("@NAME@", /*vsHuman=*/true, /*difficulty=*/1);
  ASSERT_TRUE(game.UntilPlay());
  ASSERT_NE(game.Game<@PREFIX@GameMg>(), nullptr);
  EXPECT_EQ(game.Score(true), "0");
  EXPECT_EQ(game.Score(false), "0");
}

}  // namespace
}  // namespace @NS@
EOF

write tests/@PREFIX@GameTest.cpp <<'EOF'
#include <gtest/gtest.h>

#include "tests/fixtures/RunGame.h"

namespace {

TEST(@PREFIX@Game, MonkeyFinishesAgainstEveryOpponent) {
  for (const auto& run : testing_support::RunMonkeyGames("@NAME@", testing_support::EveryOpponent({3}))) {
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.All("game_end").size(), 1u);
  }
}

}  // namespace
EOF

write README.md <<'EOF'
# games/@FOLDER@

"@NAME@": what the players do, how a point is won and how the game ends, in a few lines.

- `@PREFIX@GameMg`: the entry class, derived from `GamePrefabBaseMg`.
- `@PREFIX@Template.h/.cpp`: builds "GamePrefabs/@NAME@" from the tuning table.
- `@PREFIX@Tuning.h`: every tuning value, under the names the template gives them.
- `@PREFIX@Pictures.h/.cpp`, `@PREFIX@Sounds.h/.cpp`: the pictures (the emblem
  "GameSkin/@NAME@" included) and the clips, made by code.
- `Register.h/.cpp`: `@NS@::Register`, listed in games/registry.cpp.
- `tests/`: rules played in process (`@PREFIX@RulesTest.cpp`) and whole games through the
  executable (`@PREFIX@GameTest.cpp`).
EOF

cat <<EOF
Laid out games/$folder. To build it and open it on the home list:
  1. add  #include "games/$folder/Register.h"  and  $ns::Register(r);  to games/registry.cpp
     (a catalog game with a registered template is no longer "coming soon")
  2. reconfigure (cmake -S . -B build) so the new folder's sources and tests are globbed
EOF
