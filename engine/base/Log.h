#pragma once
#include <functional>
#include <string>

namespace eng {

enum class LogLevel { Info, Warning, Error };

/// The engine log. Lines go to stderr (unless quiet) and to an optional sink, which the
/// harness uses to put them into the trace.
class Log {
 public:
  static void Info(const std::string& msg) { Write(LogLevel::Info, msg); }
  static void Warning(const std::string& msg) { Write(LogLevel::Warning, msg); }
  static void Error(const std::string& msg) { Write(LogLevel::Error, msg); }
  static void Write(LogLevel level, const std::string& msg);

  static void SetSink(std::function<void(LogLevel, const std::string&)> sink);
  /// Only warnings and errors reach stderr when quiet (headless runs, tests).
  static void SetQuiet(bool quiet);
};

const char* ToString(LogLevel level);

}  // namespace eng
