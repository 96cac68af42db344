/*
 * Reads locale, date and network state from the system, starts the browser and loads data files
 * over several frames. Overrides, where set, win over what the system says. ReadDataFile only
 * queues a request; Update does the reading and marks it done, so a caller keeps the shared
 * request and polls it. Update also collects the exit of the processes OpenUrl has started, so it
 * has to be called regularly.
 */
#include "engine/platform/Platform.h"

#include <spawn.h>
#include <sys/wait.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/base/Trace.h"

extern char** environ;

namespace eng {

namespace {
// The order is the POSIX precedence; a variable that is set but empty counts as unset.
std::string LocaleString() {
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(var);
    if (v && *v) return v;
  }
  return "";
}

// Compares whole path components: "a..b.json" passes, while "x/../y" is refused although it would
// stay inside.
bool IsSafeRelative(const std::string& rel) {
  std::filesystem::path p(rel);
  if (p.is_absolute() || rel.empty()) return false;
  for (auto& part : p)
    if (part == "..") return false;
  return true;
}
}  // namespace

std::string LanguageNameForLocale(const std::string& locale) {
  static const std::map<std::string, std::string> kNames = {
      {"en", "English"}, {"fil", "Filipino"}, {"tl", "Filipino"}, {"hi", "Hindi"}, {"th", "Thai"},
      {"pt", "Portuguese"}, {"id", "Indonesian"}, {"in", "Indonesian"}, {"fr", "French"},
      {"it", "Italian"}, {"es", "Spanish"}, {"zh", "Chinese"}, {"de", "German"}, {"ja", "Japanese"},
      {"ko", "Korean"}, {"nl", "Dutch"}, {"ru", "Russian"}, {"ar", "Arabic"}, {"tr", "Turkish"},
      {"pl", "Polish"}, {"sv", "Swedish"}, {"vi", "Vietnamese"}, {"ms", "Malay"}, {"uk", "Ukrainian"}};
  // Cuts at the first separator: "pt_BR.utf8@euro" gives "pt". Without one, find_first_of returns
  // npos and the whole string is the code.
  std::string code = locale.substr(0, locale.find_first_of("_.@-"));
  if (code.empty() || code == "C" || code == "POSIX") return "English";
  auto it = kNames.find(code);
  return it == kNames.end() ? code : it->second;
}

Platform::Platform(std::string dataFolder, std::string userFolder)
    : dataFolder_(std::move(dataFolder)), userFolder_(std::move(userFolder)) {}

Platform::~Platform() { ReapOpeners(); }

void Platform::ReapOpeners() {
  // With WNOHANG waitpid returns the pid once the child has exited, 0 while it runs and -1 on
  // error. Running ones stay listed, as do interrupted calls, which are tried again; another error
  // such as ECHILD means there is nothing left to wait for.
  std::erase_if(openers_, [](int pid) {
    pid_t r = waitpid(pid_t(pid), nullptr, WNOHANG);
    return r == pid || (r < 0 && errno != EINTR);
  });
}

std::string Platform::DeviceLanguage() const {
  if (!languageOverride_.empty()) return languageOverride_;
  return LanguageNameForLocale(LocaleString());
}

std::string Platform::CountryCode() const {
  std::string loc = LocaleString();
  auto us = loc.find('_');
  // Two characters must follow the underscore: "fr_FR" has it at 2 and size 5, so 2 + 3 fits,
  // while "fr_F" gives an empty code.
  if (us == std::string::npos || us + 3 > loc.size()) return "";
  return loc.substr(us + 1, 2);
}

bool Platform::OpenUrl(const std::string& url) {
  // rfind from position 0 is a prefix test, and it is case-sensitive. It also stops an address
  // that begins with a dash from reaching the opener as an option.
  if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) {
    Log::Warning("refusing to open a non-web address");
    return false;
  }
  // Emitted before the headless check, so headless runs still record the address.
  Trace::Emit("open_url", {{"url", url}});
  if (headless_) return true;
#ifdef __EMSCRIPTEN__
  // A new tab, cut off from the game's page.
  EM_ASM({ window.open(UTF8ToString($0), "_blank", "noopener,noreferrer"); }, url.c_str());
  return true;
#else
  const char* argv[] = {urlOpener_.c_str(), url.c_str(), nullptr};
  pid_t pid = 0;
  // Returns the error number itself instead of setting errno. No shell is involved, so characters
  // such as & in the address stay literal.
  int rc = posix_spawnp(&pid, urlOpener_.c_str(), nullptr, nullptr, const_cast<char* const*>(argv), environ);
  if (rc != 0) {
    Log::Warning("cannot start " + urlOpener_);
    return false;
  }
  openers_.push_back(int(pid));
  return true;
#endif
}

LocalDate Platform::Today() const {
  if (dateOverride_) return *dateOverride_;
  std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  // tm_year counts from 1900 and tm_mon from 0: 124 and 0 become 2024 and 1.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

Reachability Platform::NetworkReachability() const {
  // Negative means no override, since 0 is already NotReachable.
  if (reachOverride_ >= 0) return static_cast<Reachability>(reachOverride_);
#ifdef __EMSCRIPTEN__
  // The browser tells only online from offline, so ViaCarrier is not reported here.
  return EM_ASM_INT({ return navigator.onLine ? 1 : 0; }) ? Reachability::ViaLocalArea : Reachability::NotReachable;
#else
  std::error_code ec;
  // With the error code an unreadable folder yields no entries and ends as NotReachable. The first
  // interface that is up decides: "wwan0" counts as carrier, "wlan0" or "eth0" as local area.
  for (auto& e : std::filesystem::directory_iterator("/sys/class/net", ec)) {
    std::string name = e.path().filename();
    if (name == "lo") continue;
    std::ifstream state(e.path() / "operstate");
    std::string s;
    state >> s;
    if (s == "up") return name.rfind("ww", 0) == 0 ? Reachability::ViaCarrier : Reachability::ViaLocalArea;
  }
  return Reachability::NotReachable;
#endif
}

std::shared_ptr<FileRequest> Platform::ReadDataFile(const std::string& relativePath) {
  auto req = std::make_shared<FileRequest>();
  pending_.push_back({req, relativePath, true});
  return req;
}

void Platform::Update() {
  if (!openers_.empty()) ReapOpeners();
  for (auto& p : pending_) {
    // The first Update after the request only clears the flag; the next one reads the file.
    if (p.issuedThisFrame) {
      p.issuedThisFrame = false;
      continue;
    }
    if (!IsSafeRelative(p.path)) {
      p.req->error = "invalid data path: " + p.path;
    } else {
      // A folder opens as a stream on Linux and reads as nothing: that is no file either.
      auto full = std::filesystem::path(dataFolder_) / p.path;
      std::error_code ec;
      std::ifstream in;
      if (std::filesystem::is_regular_file(full, ec)) in.open(full, std::ios::binary);
      std::stringstream ss;
      // An empty file sets the fail bit on ss, not on in, so only the input stream is checked and
      // empty text counts as success.
      if (in.is_open()) ss << in.rdbuf();
      if (!in.is_open() || in.bad()) p.req->error = "cannot read " + p.path;
      else p.req->text = ss.str();
    }
    p.req->done = true;
  }
  // Dropping the entry leaves the result alive for whoever holds the shared request.
  std::erase_if(pending_, [](const Pending& p) { return p.req->done; });
}

}  // namespace eng
