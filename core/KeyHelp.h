#pragma once
#include <string>
#include <vector>

namespace dp {

/// What a key does, as the game information dialog words it. Each is one phrase of the
/// language file's "KeyHelp.does", so thirty games share a short table per language.
enum class KeyDoes {
  Move, MoveCursor, Steer, Aim, Fire, DrawAndLoose, Jump, Flip, Flap, Push, Slap, StopHorse,
  DropBlock, ThrowKnife, Tongue, DropClaw, TurnRound, ChangeLane, PickAnswer, OneMore, OneFewer,
  PlayRoads, PlaceMark, TurnCard, HitHole, ChooseCard, RollOrConfirm, Decline,
};
/// The phrase's key under "KeyHelp.does" ("move").
const char* PhraseKey(KeyDoes does);
/// Every phrase, in the enumeration's order.
const std::vector<KeyDoes>& AllKeyPhrases();

/// One line of help: the keys, in rows, and what they do. Keys are the engine's lower-case
/// names ("w", "space", "return", "left"); a row holds them separated by spaces, and several
/// rows draw a block shaped like the board they play ("1 2 3", "q w e").
struct KeyLine {
  std::vector<std::string> rows;
  KeyDoes does;
};

/// A minigame's keys at one keyboard, declared next to its registration.
struct GameKeyHelp {
  std::string game;  ///< the template name ("ConnectionGame")
  std::vector<KeyLine> red, blue;
};

/// Help for a game both sides play alike on their own keys (util/PlayerKeys). The rows name the
/// roles "up", "down", "left", "right" and "action", each turned into the side's key:
///
///   SameKeysBothSides("PingPongGame", {{{"up left down right"}, KeyDoes::Move}})
///
/// gives red "w a s d" and blue the four arrows.
GameKeyHelp SameKeysBothSides(std::string game, const std::vector<KeyLine>& byRole);

}  // namespace dp
