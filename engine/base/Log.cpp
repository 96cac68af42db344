/*
 * Formats log lines for stderr and passes the bare message to the sink, if one is set.
 */
#include "engine/base/Log.h"

#include <cstdio>

namespace eng {
namespace {
// Built on first use, so logging works even during static initialisation.
std::function<void(LogLevel, const std::string&)>& Sink() {
  static std::function<void(LogLevel, const std::string&)> sink;
  return sink;
}
bool g_quiet = false;
}  // namespace

const char* ToString(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "info";
}

void Log::Write(LogLevel level, const std::string& msg) {
  // Quiet silences only Info on stderr; the sink below still receives it.
  if (!g_quiet || level != LogLevel::Info) std::fprintf(stderr, "[%s] %s\n", ToString(level), msg.c_str());
  if (Sink()) Sink()(level, msg);
}

void Log::SetSink(std::function<void(LogLevel, const std::string&)> sink) { Sink() = std::move(sink); }
void Log::SetQuiet(bool quiet) { g_quiet = quiet; }

}  // namespace eng
