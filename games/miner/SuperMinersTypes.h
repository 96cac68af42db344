#pragma once
#include <cstdint>

namespace SuperMinersGame {

/// A treasure's kind, and what a claw caught (`idle`: nothing, a wall).
enum class EStoneType : int32_t { idle = 0, stone = 1, stoneBig = 2, gold = 3, goldBig = 4, diamond = 5, buff = 6 };

/// `Idle`: swinging; `Forward`: shooting out; `Back`: winding in.
enum class ERopeState : int32_t { Idle = 0, Forward = 1, Back = 2 };

enum class EClampState : int32_t { Idle = 0, Open = 1, Close = 2 };

/// The claw's clips, by name.
enum class EClampSoundName : int32_t { miners_sound_diamond = 0, miners_sound_gold = 1, miners_sound_stone = 2, miners_sound_tool = 3 };

/// The template and node name of a treasure kind ("stone", "goldBig"...).
const char* StoneName(EStoneType type);
const char* ClampSoundName(EClampSoundName name);
/// The clip a caught kind plays.
EClampSoundName SoundFor(EStoneType type);

}  // namespace SuperMinersGame
