/*
 * Puts the game's prefix before each key and passes the call to the engine's store. The setters
 * ignore an empty key, and the getters turn an absent value into false, an empty string or the
 * caller's default.
 */
#include "catalog/LocalStorageUtil.h"

#include "engine/Engine.h"

namespace dp {
namespace {
eng::KeyValueStore& Store() { return eng::Engine::Get().store(); }
std::string Full(const std::string& key) { return std::string(LocalStorageUtil::rootPath) + key; }
}  // namespace

void LocalStorageUtil::SetBool(const std::string& key, bool value) {
  if (key.empty()) return;
  Store().SetNumber(Full(key), value ? 1 : 0);
}

bool LocalStorageUtil::GetBool(const std::string& key) {
  return Store().GetNumberAs<int>(Full(key)) == 1;
}

void LocalStorageUtil::SetString(const std::string& key, const std::string& value) {
  if (key.empty()) return;
  Store().SetString(Full(key), value);
}

std::string LocalStorageUtil::GetString(const std::string& key) { return Store().GetString(Full(key)).value_or(""); }

void LocalStorageUtil::SetNumber(const std::string& key, float value) {
  if (key.empty()) return;
  Store().SetNumber(Full(key), value);
}

float LocalStorageUtil::GetNumber(const std::string& key, float def, float lo, float hi) {
  // With bounds 1 to 31 and a default of -1, a stored 40 reads as -1.
  return Store().GetNumberAs<float>(Full(key), lo, hi).value_or(def);
}

}  // namespace dp
