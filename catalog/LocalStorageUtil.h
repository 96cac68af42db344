#pragma once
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
};

/// Reads and writes the persisted store under the "Game_" prefix. Booleans are stored as the
/// integers 1 and 0, and read true only when exactly 1.
class LocalStorageUtil {
 public:
  static constexpr const char* rootPath = "Game_";
  static void SetBool(const std::string& key, bool value);
  static bool GetBool(const std::string& key);
  static void SetString(const std::string& key, const std::string& value);
  static std::string GetString(const std::string& key);
  static void SetNumber(const std::string& key, float value);
  static float GetNumber(const std::string& key, float def = 0);
};

}  // namespace dp
