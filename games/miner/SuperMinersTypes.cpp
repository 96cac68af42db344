/*
 * Gives treasure kinds and claw sounds their names and picks the sound for a caught kind. The
 * names end up in the keys of pictures, templates and clips, so changing one changes the key
 * wherever it is built from here.
 */
#include "games/miner/SuperMinersTypes.h"

namespace SuperMinersGame {

const char* StoneName(EStoneType type) {
  switch (type) {
    case EStoneType::idle: return "idle";
    case EStoneType::stone: return "stone";
    case EStoneType::stoneBig: return "stoneBig";
    case EStoneType::gold: return "gold";
    case EStoneType::goldBig: return "goldBig";
    case EStoneType::diamond: return "diamond";
    case EStoneType::buff: return "buff";
  }
  // Reached only by a value outside the enum, which is then named like an empty catch.
  return "idle";
}

const char* ClampSoundName(EClampSoundName name) {
  switch (name) {
    case EClampSoundName::miners_sound_diamond: return "miners_sound_diamond";
    case EClampSoundName::miners_sound_gold: return "miners_sound_gold";
    case EClampSoundName::miners_sound_stone: return "miners_sound_stone";
    case EClampSoundName::miners_sound_tool: return "miners_sound_tool";
  }
  return "miners_sound_stone";
}

EClampSoundName SoundFor(EStoneType type) {
  switch (type) {
    case EStoneType::gold:
    case EStoneType::goldBig: return EClampSoundName::miners_sound_gold;
    case EStoneType::diamond: return EClampSoundName::miners_sound_diamond;
    case EStoneType::buff: return EClampSoundName::miners_sound_tool;
    // Covers both stones and also idle.
    default: return EClampSoundName::miners_sound_stone;
  }
}

}  // namespace SuperMinersGame
