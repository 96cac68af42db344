#pragma once
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <type_traits>

namespace eng {

/// The persisted key-value store: one JSON object from full key to number or string.
///
/// Every change is written to a temporary file, flushed, and renamed over the old one (the
/// folder flushed around the rename), so a crash or a power cut leaves either the old file or
/// the new one. Values this code does not read (other types, other keys) are kept as they were.
///
/// A damaged file (not JSON, not an object, too big) is kept aside as path + ".corrupt", the
/// older ones shifted to ".corrupt.1" ... so the newest comes first, and the store starts
/// empty. A file that exists but cannot be read (no permission, a folder in its place, a read
/// error) is left alone: the store plays with the defaults and saves nothing this run, so the
/// player's file is never overwritten. With an empty path the store lives in memory only.
class KeyValueStore {
 public:
  /// Damaged files kept aside, newest first.
  static constexpr int kBackups = 3;
  /// A settings file is a few hundred bytes; anything this large is not one.
  static constexpr std::uintmax_t kMaxFileBytes = 1u << 20;

  explicit KeyValueStore(std::string path = "");
  const std::string& path() const { return path_; }
  /// False when the file exists but could not be read: changes then stay in memory.
  bool persistent() const { return persistent_; }

  bool Has(const std::string& key) const { return data_.contains(key); }
  std::optional<double> GetNumber(const std::string& key) const;
  /// The stored number as a T within [lo, hi], or none when absent, not a number, outside the
  /// range (or T's own range), or not whole for an integer type: every reader of a stored
  /// number goes through this, so a hand-edited or damaged value never converts out of range.
  template <typename T>
  std::optional<T> GetNumberAs(const std::string& key, T lo = std::numeric_limits<T>::lowest(),
                               T hi = std::numeric_limits<T>::max()) const;
  std::optional<std::string> GetString(const std::string& key) const;
  /// Whole numbers are stored as integers. Non-finite values are refused (JSON has none).
  void SetNumber(const std::string& key, double value);
  void SetString(const std::string& key, const std::string& value);
  void Remove(const std::string& key);

  /// Every stored value (a session recording notes what the run started with).
  const nlohmann::json& values() const { return data_; }
  /// Replaces every value at once, without reporting or saving: a replay starts from the store
  /// its recording started with. Anything but an object leaves the store empty.
  void Restore(nlohmann::json values);

 private:
  void Load();
  void KeepAside();
  void Save() const;
  std::string path_;
  bool persistent_ = true;
  nlohmann::json data_ = nlohmann::json::object();
};

template <typename T>
std::optional<T> KeyValueStore::GetNumberAs(const std::string& key, T lo, T hi) const {
  static_assert(std::is_arithmetic_v<T>);
  auto v = GetNumber(key);
  if (!v || !std::isfinite(*v) || *v < double(lo) || *v > double(hi)) return std::nullopt;
  if constexpr (std::is_integral_v<T>) {
    // double(max) of a 64-bit type rounds up to 2^digits, which does not fit.
    if (*v != std::floor(*v) || *v >= std::ldexp(1.0, std::numeric_limits<T>::digits)) return std::nullopt;
  }
  return static_cast<T>(*v);
}

}  // namespace eng
