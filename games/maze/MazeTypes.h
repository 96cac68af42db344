/*
 * Defines the states and sound types the maze's classes share, and turns them into names.
 * SoundName supplies both the tail of a clip's path and the name given to the synthesiser, so its
 * strings must stay distinct for clips not to share a path.
 */
#pragma once
#include <cstdint>

namespace MazeGame {

enum class EPenguinState : int32_t { Idle = 0, Run = 1, Hurt = 2 };

/// A spike trap: up, down (passable), rising, sinking.
enum class EThornState : int32_t { On = 0, Off = 1, PlayOn = 2, PlayOff = 3 };

/// The clips of the maze, named as the enumerators.
enum class EMazeSoundType : int32_t {
  maze_sound_coneOff = 0,
  maze_sound_coneOn = 1,
  maze_sound_damage1 = 2,
  maze_sound_damage2 = 3,
  maze_sound_hitWall = 4,
  maze_sound_move = 5,
  maze_sound_roll = 6,
};

/// What a penguin asks its game to play.
enum class EPenguinSoundType : int32_t { maze_sound_damage = 0, maze_sound_hitWall = 1 };

inline const char* SoundName(EMazeSoundType s) {
  switch (s) {
    case EMazeSoundType::maze_sound_coneOff: return "maze_sound_coneOff";
    case EMazeSoundType::maze_sound_coneOn: return "maze_sound_coneOn";
    case EMazeSoundType::maze_sound_damage1: return "maze_sound_damage1";
    case EMazeSoundType::maze_sound_damage2: return "maze_sound_damage2";
    case EMazeSoundType::maze_sound_hitWall: return "maze_sound_hitWall";
    case EMazeSoundType::maze_sound_move: return "maze_sound_move";
    case EMazeSoundType::maze_sound_roll: return "maze_sound_roll";
  }
  return "";
}

// Kept by hand next to the enum: clips are registered and the game's clip list is filled from this
// array, so a new sound needs an entry here, in enumerator order, as well as a case in SoundName.
inline constexpr EMazeSoundType kAllSounds[] = {
    EMazeSoundType::maze_sound_coneOff, EMazeSoundType::maze_sound_coneOn, EMazeSoundType::maze_sound_damage1,
    EMazeSoundType::maze_sound_damage2, EMazeSoundType::maze_sound_hitWall, EMazeSoundType::maze_sound_move,
    EMazeSoundType::maze_sound_roll,
};

inline const char* StateName(EPenguinState s) {
  switch (s) {
    case EPenguinState::Idle: return "Idle";
    case EPenguinState::Run: return "Run";
    case EPenguinState::Hurt: return "Hurt";
  }
  return "";
}

}  // namespace MazeGame
