/*
 * Picks the game's language and loads its texts. Init settles languageType, then GetLangJosn reads
 * the matching file into LanguageData and fires LangLoadAfter for waiting views. Label and
 * PadOrderText read that shared data and fall back to English words when a record or text is
 * absent.
 */
#include "lang/LanguageMg.h"

#include "catalog/LocalStorageUtil.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/base/Trace.h"

namespace Language {

void LanguageMg::Init() {
  std::string stored = dp::LocalStorageUtil::GetString(dp::LocalStorageKey::SetUpLanguage);
  eng::Log::Info(stored.empty() ? "no stored language" : "stored language " + stored);
  std::string name = stored.empty() ? GetSystemLanguage() : stored;
  // A name that ParseLanguage does not know leaves languageType as it was, English by default.
  if (auto t = ParseLanguage(name)) languageType = *t;
  eng::Log::Info(std::string("language ") + ToString(languageType));
}

std::string LanguageMg::GetSystemLanguage() {
  std::string name = eng::Engine::Get().platform().DeviceLanguage();
  return name.find("Chinese") != std::string::npos ? "Chinese" : name;
}

eng::Routine LanguageMg::GetLangJosn() {
  GameLangSetEnd = false;
  std::string name = ToString(languageType);
  auto req = eng::Engine::Get().platform().ReadDataFile("Language/LanguageData_" + name + ".json");
  // The lambda holds a bare pointer; req itself stays alive in the routine's frame across the
  // wait.
  eng::WaitUntil read([r = req.get()] { return r->done; });
  co_await read;
  if (!req->error.empty()) {
    eng::Log::Error(req->error);
    co_return;
  }
  auto parsed = ParseLanguageData(req->text);
  if (!parsed) {
    eng::Log::Error("language file of " + name + " is not valid JSON");
    co_return;
  }
  LanguageData = std::move(parsed);
  // Listeners read LanguageData, so it is filled first; they still see GameLangSetEnd as false.
  if (!LangLoadAfter.Empty()) LangLoadAfter();
  GameLangSetEnd = true;
  eng::Trace::Emit("language", {{"name", name}});
  eng::Log::Info("language file read: " + name);
}

std::string Label(std::string ILabels::*field, const char* fallback) {
  const auto& data = LanguageMg::Instance().LanguageData;
  if (data && data->Labels && !((*data->Labels).*field).empty()) return (*data->Labels).*field;
  return fallback;
}

std::string PadOrderText(bool firstPadBlue) {
  const auto& data = LanguageMg::Instance().LanguageData;
  const IPads* pads = data && data->Pads ? &*data->Pads : nullptr;
  // Mixing a member with a temporary makes this expression a copy, which the reference keeps
  // alive.
  const std::string& text = pads ? (firstPadBlue ? pads->blueRed : pads->redBlue) : std::string();
  if (!text.empty()) return text;
  return firstPadBlue ? "Pad 1 blue, pad 2 red" : "Pad 1 red, pad 2 blue";
}

}  // namespace Language
