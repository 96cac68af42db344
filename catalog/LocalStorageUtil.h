#pragma once
#include <limits>
#include <string>

namespace dp {

/// Names of the stored keys; the stored key is "Game_" + name.
struct LocalStorageKey {
  static constexpr const char* SOUNDKEY = "SoundKey";    ///< true = sound switched off
  static constexpr const char* SHAKEKEY = "ShakeKey";    ///< true = vibration switched off
  static constexpr const char* CloseFPS = "CloseFps";    ///< true = 30 frames per second
  static constexpr const char* IsScore = "IsScore";      ///< true = rated with five stars
  static constexpr const char* IsScoreTime = "IsScoreTime";  ///< day of the month of the last rating answer
  static constexpr const char* SetUpLanguage = "SetUpLanguage";
  static constexpr const char* OldUser = "OldUser";
  static constexpr const char* PadSwap = "PadSwap";      ///< true = the first pad plays blue, the second red
};

/// Reads and writes the persisted store under the "Game_" prefix. Booleans are stored as the
/// integers 1 and 0, and read true only when exactly 1. A stored number outside the range its
/// reader accepts reads as absent.
class LocalStorageUtil {
 public:
  static constexpr const char* rootPath = "Game_";
  static void SetBool(const std::string& key, bool value);
  static bool GetBool(const std::string& key);
  static void SetString(const std::string& key, const std::string& value);
  static std::string GetString(const std::string& key);
  static void SetNumber(const std::string& key, float value);
  /// The stored number, or def when absent or outside [lo, hi].
  static float GetNumber(const std::string& key, float def = 0, float lo = std::numeric_limits<float>::lowest(),
                         float hi = std::numeric_limits<float>::max());
};

}  // namespace dp
