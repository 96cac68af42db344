#include "ads/HouseAdNetwork.h"

#include "ads/AdSettings.h"
#include "catalog/GameConfig.h"
#include "engine/Engine.h"
#include "engine/base/Trace.h"

namespace dp {

const char* ToString(AdFormat f) {
  switch (f) {
    case AdFormat::Interstitial: return "interstitial";
    case AdFormat::AppOpen: return "app_open";
    case AdFormat::Banner: return "banner";
    case AdFormat::Native: return "native";
  }
  return "";
}

void HouseAdNetwork::Request(AdFormat format, const std::string&, LoadCallback done) {
  eng::Trace::Emit("ad", {{"format", ToString(format)}, {"action", "request"}});
  pending_.push_back({format, now_ + AdSettings::Instance().loadDelay, std::move(done)});
}

std::string HouseAdNetwork::PickGame() const {
  // The built-in list, not the catalog: the loading scene asks before the catalog is read.
  std::vector<std::string> playable;
  for (auto& name : GameConfig::Instance().gameNameList)
    if (GameConfig::HasTemplate(name)) playable.push_back(name);
  if (playable.empty()) return "";
  return playable[size_t(eng::Engine::Get().random().RangeExclusive(0, int(playable.size())))];
}

void HouseAdNetwork::Update(double now) {
  now_ = now;
  // Answer what is due; a callback may ask again, so answer from a copy of the due ones.
  std::vector<Pending> due;
  std::erase_if(pending_, [&](Pending& p) {
    if (p.due > now) return false;
    due.push_back(std::move(p));
    return true;
  });
  for (auto& p : due) {
    Ad ad{p.format, PickGame()};
    bool filled = !ad.game.empty() && eng::Engine::Get().random().Value01() < AdSettings::Instance().fillRate;
    eng::Trace::Emit("ad", {{"format", ToString(p.format)}, {"action", filled ? "loaded" : "no_fill"}});
    p.done(filled, ad);
  }
}

}  // namespace dp
