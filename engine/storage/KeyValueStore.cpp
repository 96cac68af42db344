#include "engine/storage/KeyValueStore.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/base/Trace.h"

namespace eng {

KeyValueStore::KeyValueStore(std::string path) : path_(std::move(path)) { Load(); }

void KeyValueStore::Load() {
  if (path_.empty()) return;
  std::ifstream in(path_, std::ios::binary);
  if (!in) return;  // a first start: nothing stored yet
  std::stringstream ss;
  ss << in.rdbuf();
  auto parsed = nlohmann::json::parse(ss.str(), nullptr, false);
  if (!parsed.is_discarded() && parsed.is_object()) {
    for (auto& [k, v] : parsed.items())
      if (v.is_number() || v.is_string()) data_[k] = v;
    return;
  }
  std::string backup = path_ + ".corrupt";
  std::error_code ec;
  std::filesystem::rename(path_, backup, ec);
  Log::Warning("settings file " + path_ + " is unreadable; kept as " + backup + ", using defaults");
}

std::optional<double> KeyValueStore::GetNumber(const std::string& key) const {
  auto it = data_.find(key);
  if (it == data_.end() || !it->is_number()) return std::nullopt;
  return it->get<double>();
}

std::optional<std::string> KeyValueStore::GetString(const std::string& key) const {
  auto it = data_.find(key);
  if (it == data_.end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

void KeyValueStore::SetNumber(const std::string& key, double value) {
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

void KeyValueStore::Save() const {
  if (path_.empty()) return;
  std::error_code ec;
  auto dir = std::filesystem::path(path_).parent_path();
  if (!dir.empty()) std::filesystem::create_directories(dir, ec);
  std::string tmp = path_ + ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out) {
      Log::Error("cannot write " + tmp);
      return;
    }
    out << data_.dump(2);
    out.flush();
    if (!out) {
      Log::Error("cannot write " + tmp);
      return;
    }
  }
  std::filesystem::rename(tmp, path_, ec);
  if (ec) Log::Error("cannot replace " + path_ + ": " + ec.message());
}

}  // namespace eng
