#pragma once

namespace MusicGame {

/// A judgement; also the index of its clip in a road's `audioClipList`.
enum class EMusiceClickType { miss = 0, good = 1, great = 2 };

/// A tile's kind: tapped once, or pressed at its bottom end and released at its top end.
enum class EMusicSliderType { normal = 0, xian = 1 };

/// Animation states, played by the value's name.
enum class EMusicAniName { CLICK = 0, GOOD = 1, GREAT = 2, MISS = 3, SOUND = 4, TUO_WEI_LANSE = 5, TUO_WEI_HONGSE = 6 };

constexpr const char* AniName(EMusicAniName n) {
  constexpr const char* kNames[] = {"CLICK", "GOOD", "GREAT", "MISS", "SOUND", "TUO_WEI_LANSE", "TUO_WEI_HONGSE"};
  return kNames[int(n)];
}

constexpr const char* ClickName(EMusiceClickType t) {
  constexpr const char* kNames[] = {"miss", "good", "great"};
  return kNames[int(t)];
}

}  // namespace MusicGame
