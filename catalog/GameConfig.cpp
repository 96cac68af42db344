/*
 * Reads the minigame catalog of one language from a JSON file and puts it into the built-in order,
 * marking which games can be played. Init starts GetJosn on the given component; once the file is
 * read, Load replaces GameInfo, and InitGame sorts it and notifies InitEndAfter. The lookups read
 * GameInfo and find nothing until a first load has succeeded.
 */
#include "catalog/GameConfig.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/base/Log.h"

namespace dp {
namespace {
// A missing field or one of another type gives an empty string; the type check matters because get
// would throw on a mismatch.
std::string StringField(const nlohmann::json& o, const char* key) {
  auto it = o.find(key);
  return it != o.end() && it->is_string() ? it->get<std::string>() : std::string();
}
bool BoolField(const nlohmann::json& o, const char* key, bool def) {
  auto it = o.find(key);
  return it != o.end() && it->is_boolean() ? it->get<bool>() : def;
}
}  // namespace

bool GameConfig::HasTemplate(const std::string& prefabName) {
  return eng::Engine::Get().resources().HasTemplate("GamePrefabs/" + prefabName);
}

void GameConfig::Init(eng::Component* m, const std::string& language) {
  eng::Log::Info("catalog: init");
  mUIMg = m;
  if (m) m->StartRoutine(GetJosn(language));
}

// The language is taken by value because the routine outlives the call that started it.
eng::Routine GameConfig::GetJosn(std::string lang) {
  // Lowered first, so it stays false when the read or the parse fails; the previous GameInfo is
  // then still in place.
  GameInfoLangSetEnd = false;
  auto req = eng::Engine::Get().platform().ReadDataFile("gameInfo_" + lang + ".json");
  eng::WaitUntil read([r = req.get()] { return r->done; });
  co_await read;
  if (!req->error.empty()) {
    eng::Log::Error(req->error);
    co_return;
  }
  if (!Load(req->text)) {
    eng::Log::Error("catalog of " + lang + " is not valid");
    co_return;
  }
  InitGame();
  GameInfoLangSetEnd = true;
}

bool GameConfig::Load(const std::string& text) {
  // With exceptions turned off, broken text comes back as a discarded value, tested on the next
  // line.
  auto root = nlohmann::json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) return false;
  auto list = root.find("GameInfoList");
  if (list == root.end() || !list->is_array()) return false;
  // Built aside and moved in at the end, so a text that is refused leaves the old catalog
  // untouched.
  IGameInfo info;
  for (auto& e : *list) {
    if (!e.is_object()) continue;
    auto item = std::make_shared<IGameInfoItem>();
    item->cnName = StringField(e, "cnName");
    item->Name = StringField(e, "Name");
    item->Memo = StringField(e, "Memo");
    item->GamePrefabName = StringField(e, "GamePrefabName");
    item->IsLandscape = BoolField(e, "IsLandscape", false);
    item->IsFinish = BoolField(e, "IsFinish", true);
    info.GameInfoList.push_back(std::move(item));
  }
  GameInfo = std::move(info);
  return true;
}

void GameConfig::InitGame() {
  // Sorting comes before the notification, so subscribers see the final order and IsFinish values.
  OnGameSort();
  if (!InitEndAfter.Empty()) InitEndAfter();
}

void GameConfig::OnGameSort() {
  if (!GameInfo) return;
  std::vector<std::shared_ptr<IGameInfoItem>> sorted;
  auto& parsed = GameInfo->GameInfoList;
  // Walking the built-in names sets the order and drops parsed entries that are not among them. Of
  // two entries with the same name, the first is taken.
  for (const auto& name : gameNameList) {
    auto it = std::find_if(parsed.begin(), parsed.end(), [&](auto& e) { return e->GamePrefabName == name; });
    if (it == parsed.end()) {
      eng::Log::Warning("catalog lacks " + name);
      continue;
    }
    auto& item = *it;
    bool listedUnfinished = std::find(GameNoFinshList.begin(), GameNoFinshList.end(), name) != GameNoFinshList.end();
    // A game whose template is not built yet stays a coming game, so nobody starts nothing.
    item->IsFinish = !listedUnfinished && HasTemplate(name);
    sorted.push_back(item);
  }
  // parsed refers into GameInfo, so this replaces the catalog's own list.
  parsed = std::move(sorted);
}

std::shared_ptr<IGameInfoItem> GameConfig::GetGameInfoItem(const std::string& prefabName) const {
  if (!GameInfo) return nullptr;
  for (auto& e : GameInfo->GameInfoList)
    if (e->GamePrefabName == prefabName) return e;
  return nullptr;
}

std::vector<std::shared_ptr<IGameInfoItem>> GameConfig::GetFinishGame() const {
  std::vector<std::shared_ptr<IGameInfoItem>> out;
  if (!GameInfo) return out;
  for (auto& e : GameInfo->GameInfoList)
    if (e->IsFinish) out.push_back(e);
  return out;
}

}  // namespace dp
