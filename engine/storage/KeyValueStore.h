#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace eng {

/// The persisted key-value store: one JSON object from full key to number or string.
/// Every change is written to a temporary file and renamed over the old one, so a crash never
/// leaves half a file. An unreadable file is kept aside as a backup and the store starts empty.
/// With an empty path the store lives in memory only.
class KeyValueStore {
 public:
  explicit KeyValueStore(std::string path = "");
  const std::string& path() const { return path_; }

  bool Has(const std::string& key) const { return data_.contains(key); }
  std::optional<double> GetNumber(const std::string& key) const;
  std::optional<std::string> GetString(const std::string& key) const;
  void SetNumber(const std::string& key, double value);
  void SetString(const std::string& key, const std::string& value);
  void Remove(const std::string& key);

 private:
  void Load();
  void Save() const;
  std::string path_;
  nlohmann::json data_ = nlohmann::json::object();
};

}  // namespace eng
