/*
 * Fills the home list once the catalog is there, at once or through InitEndAfter. Fill spreads the
 * entries over frames, Place gives each its slot, and loadCallback then tells listeners such as
 * GameListBar that the list has its full height.
 */
#include "shell/GameListMg.h"

#include <algorithm>
#include <array>

#include "catalog/GameConfig.h"
#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "shell/GameNameMg.h"

namespace dp {
namespace {
constexpr std::array<const char*, 4> kHotList = {"PingPongGame", "BullfightGame", "KnifeGame", "NinjaEscapeGame"};
constexpr int kNewCount = 7;  // the last entries of the catalog wear the new badge
}  // namespace

void GameListMg::Awake() {
  auto& catalog = GameConfig::Instance();
  if (catalog.GameInfo) Init();
  else catalogSubscription_ = catalog.InitEndAfter.Add([this] { Init(); });
}

void GameListMg::OnDisable() {
  if (catalogSubscription_) GameConfig::Instance().InitEndAfter.Remove(catalogSubscription_);
  catalogSubscription_ = 0;
}

void GameListMg::Init() { StartRoutine(Fill()); }

// The height is set first because positions count down from the top edge. Five games make 3 rows
// and a height of 3 * 480 + 40 = 1480, so entry 0 sits at (-270, 480), entry 1 at (270, 480) and
// entry 2 at (-270, 0).
void GameListMg::Place(eng::Node* entry, int index, int count) {
  const int rows = (count + 1) / 2;
  node()->SetSize({node()->size().x, float(rows) * (kEntryHeight + kGap) + kGap});
  const float top = node()->size().y / 2;
  entry->SetAnchoredPosition({(index % 2 ? 1.f : -1.f) * (kEntryWidth + kGap) / 2,
                              top - kGap - kEntryHeight / 2 - float(index / 2) * (kEntryHeight + kGap)});
}

eng::Routine GameListMg::Fill() {
  co_await eng::NextFrame();
  auto& catalog = GameConfig::Instance();
  if (!catalog.GameInfo) co_return;
  auto entries = catalog.GameInfo->GameInfoList;  // a copy: a language change may replace it
  const int count = int(entries.size());
  node()->DestroyChildren();
  auto& res = eng::Engine::Get().resources();
  for (int i = 0; i < count; ++i) {
    if (i > 0) co_await eng::NextFrame();
    eng::Node* entry = res.Instantiate(GameNameMg::kTemplate, node());
    if (!entry) continue;
    Place(entry, i, count);
    const std::string& name = entries[size_t(i)]->GamePrefabName;
    bool hot = std::find(kHotList.begin(), kHotList.end(), name) != kHotList.end();
    // With 20 games, entries 13 to 19 are new; with seven or fewer, all are.
    if (auto* item = entry->GetComponent<GameNameMg>()) item->Init(name, i >= count - kNewCount, hot);
  }
  if (!loadCallback.Empty()) loadCallback();
}

}  // namespace dp
