#pragma once
#include "context/PureSingleton.h"

namespace dp {

/// The switches every part of the game reads, loaded from the store once at start-up.
class ConfigData : public PureSingleton<ConfigData> {
 public:
  bool IsSound = true;
  bool IsShake = true;
  bool IsFps = true;
  bool IsOldUser = false;
  bool NoNetWork = false;

  /// Reads the stored switches and applies the frame-rate cap.
  static void Init();
  /// Checks the connection; returns true when there is none.
  static bool OnNetWork();
};

}  // namespace dp
