/*
 * Keeps the settings in one JSON object in memory and mirrors it to a file. Construction loads the
 * object or, when the content is unusable, moves the file aside. SetNumber, SetString and Remove
 * change the object first and then write it out whole through Save. Load and KeepAside can clear
 * persistent_, after which Save returns at once and the object goes on working in memory only.
 */
#include "engine/storage/KeyValueStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/base/Log.h"
#include "engine/base/Trace.h"
#include "engine/platform/UserFiles.h"

namespace eng {
namespace fs = std::filesystem;

namespace {
enum class ReadResult { Missing, Read, TooBig, Unreadable };

/// Reads the whole file, telling "not there" from "there but not readable" (errno kept).
ReadResult ReadFile(const std::string& path, std::string& out) {
  // O_NONBLOCK: a FIFO in the file's place must not hang the start-up.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return errno == ENOENT ? ReadResult::Missing : ReadResult::Unreadable;
  struct stat st {};
  ReadResult result = ReadResult::Read;
  if (::fstat(fd, &st) != 0) {
    result = ReadResult::Unreadable;
  } else if (!S_ISREG(st.st_mode)) {
    // A folder can be opened read-only without an error, so the type needs its own check. errno is
    // set by hand because fstat succeeded and Load prints the reason.
    errno = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
    result = ReadResult::Unreadable;
  } else if (std::uintmax_t(st.st_size) > KeyValueStore::kMaxFileBytes) {
    // Judged from the size before the first read, so an oversized file is not pulled into memory.
    result = ReadResult::TooBig;
  } else {
    char buf[8192];
    for (;;) {
      ssize_t n = ::read(fd, buf, sizeof buf);
      if (n == 0) break;
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        result = ReadResult::Unreadable;
        break;
      }
      out.append(buf, size_t(n));
    }
  }
  // close may overwrite errno, which Load still needs for its warning.
  int saved = errno;
  ::close(fd);
  errno = saved;
  return result;
}

bool SyncPath(const std::string& path, int flags) {
  // A bare file name has an empty parent path, which here means the current folder.
  int fd = ::open(path.empty() ? "." : path.c_str(), flags | O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

// A rename changes the folder, not the file, so it is the folder that has to be flushed to make it
// last.
bool SyncFolderOf(const std::string& path) { return SyncPath(fs::path(path).parent_path().string(), O_RDONLY | O_DIRECTORY); }

bool WriteAndSync(const std::string& path, const std::string& text) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool ok = true;
  // write may accept only part of the text, so done advances by what was taken until everything is
  // out.
  for (size_t done = 0; ok && done < text.size();) {
    ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) ok = false;
    else done += size_t(n);
  }
  ok = ::fsync(fd) == 0 && ok;
  // close stands before ok so that it runs after a failed write too; the other way round would
  // leak the descriptor.
  return ::close(fd) == 0 && ok;
}

// For "prefs.json", index 0 gives "prefs.json.corrupt" and index 2 gives "prefs.json.corrupt.2".
std::string BackupName(const std::string& path, int index) {
  return path + ".corrupt" + (index == 0 ? "" : "." + std::to_string(index));
}
}  // namespace

KeyValueStore::KeyValueStore(std::string path) : path_(std::move(path)) { Load(); }

void KeyValueStore::Load() {
  if (path_.empty()) return;
  std::string text;
  switch (ReadFile(path_, text)) {
    case ReadResult::Missing: return;  // a first start: nothing stored yet
    case ReadResult::Unreadable:
      persistent_ = false;
      Log::Warning("settings file " + path_ + " cannot be read (" + std::strerror(errno) +
                   "); playing with the defaults and leaving it as it is");
      return;
    case ReadResult::TooBig: break;
    case ReadResult::Read: {
      // With exceptions switched off, bad JSON comes back as a discarded value. An array or a bare
      // number does parse, but is refused as well because lookups by key need an object.
      auto parsed = nlohmann::json::parse(text, nullptr, false);
      if (!parsed.is_discarded() && parsed.is_object()) {
        data_ = std::move(parsed);
        return;
      }
      break;
    }
  }
  KeepAside();
}

void KeyValueStore::KeepAside() {
  std::error_code ec;
  // With three backups, .corrupt.2 is deleted, .corrupt.1 becomes .corrupt.2, then .corrupt
  // becomes .corrupt.1. Starting at the oldest keeps a rename from replacing a backup that has not
  // moved yet. A missing backup only sets ec, and the rename of the damaged file itself sets it
  // anew before it is tested.
  fs::remove(BackupName(path_, kBackups - 1), ec);
  for (int i = kBackups - 1; i > 0; --i) fs::rename(BackupName(path_, i - 1), BackupName(path_, i), ec);
  std::string backup = BackupName(path_, 0);
  fs::rename(path_, backup, ec);
  if (ec) {
    // Still in place: never write over it.
    persistent_ = false;
    Log::Warning("settings file " + path_ + " is damaged and cannot be moved aside (" + ec.message() +
                 "); playing with the defaults and leaving it as it is");
    return;
  }
  SyncFolderOf(path_);
  Log::Warning("settings file " + path_ + " is unreadable; kept as " + backup + ", using defaults");
}

std::optional<double> KeyValueStore::GetNumber(const std::string& key) const {
  auto it = data_.find(key);
  // A value of another type counts as absent: neither true nor the text "7" is a number here.
  if (it == data_.end() || !it->is_number()) return std::nullopt;
  return it->get<double>();
}

std::optional<std::string> KeyValueStore::GetString(const std::string& key) const {
  auto it = data_.find(key);
  if (it == data_.end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

void KeyValueStore::SetNumber(const std::string& key, double value) {
  if (!std::isfinite(value)) {
    Log::Warning("not storing a non-finite number under " + key);
    return;
  }
  // Below 1e15 a whole double fits a long long exactly, so 1 is stored as 1 rather than 1.0. The
  // bound also keeps the cast in range.
  if (value == std::floor(value) && std::fabs(value) < 1e15) data_[key] = static_cast<long long>(value);
  else data_[key] = value;
  Trace::Emit("prefs", {{"key", key}, {"value", data_[key]}});
  Save();
}

void KeyValueStore::SetString(const std::string& key, const std::string& value) {
  data_[key] = value;
  Trace::Emit("prefs", {{"key", key}, {"value", value}});
  Save();
}

void KeyValueStore::Remove(const std::string& key) {
  data_.erase(key);
  Save();
}

void KeyValueStore::Restore(nlohmann::json values) {
  data_ = values.is_object() ? std::move(values) : nlohmann::json::object();
}

void KeyValueStore::Save() const {
  if (path_.empty() || !persistent_) return;
  std::error_code ec;
  auto dir = fs::path(path_).parent_path();
  if (!dir.empty()) fs::create_directories(dir, ec);
  // Placed beside the target, since a rename cannot cross file systems.
  const std::string tmp = path_ + ".tmp";
  // Invalid UTF-8 in a stored string is written replaced rather than failing the save.
  if (!WriteAndSync(tmp, data_.dump(2, ' ', false, nlohmann::json::error_handler_t::replace))) {
    Log::Error("cannot write " + tmp + ": " + std::strerror(errno));
    fs::remove(tmp, ec);
    return;
  }
  // The new file's entry must be on disk before the rename makes it the only copy.
  SyncFolderOf(path_);
  fs::rename(tmp, path_, ec);
  if (ec) {
    Log::Error("cannot replace " + path_ + ": " + ec.message());
    fs::remove(tmp, ec);
    return;
  }
  SyncFolderOf(path_);
  FlushUserFiles();
}

}  // namespace eng
