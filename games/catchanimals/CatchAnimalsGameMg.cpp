/*
 * Runs a round of catching: it scatters sheep and bombs over the field, books whatever is dropped
 * into a pen and ends the game once enough sheep are penned. InitView readies the footprint pool
 * and the shepherds, then fills AnimalList, which the later searches and counts read. OnDrop is
 * the centre of play: a sheep scores for the pen's owner, while a bomb goes to Explode, whose
 * timer later sends sheep flying and takes their points back through Deduct as each one lands.
 */
#include "games/catchanimals/CatchAnimalsGameMg.h"

#include <algorithm>
#include <cmath>

#include "core/GameMg.h"
#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Node.h"
#include "engine/ui/Joystick.h"
#include "games/catchanimals/CatchAnimalsTemplate.h"
#include "games/catchanimals/CatchAnimalsTuning.h"
#include "util/GameEvent.h"
#include "util/ListUtils.h"
#include "util/Sides.h"
#include "util/timer/GameTimer.h"

namespace CatchAnimalsGame {
namespace {
eng::Vec2 OnRing(float radius, float deg) {
  const float rad = deg * eng::kPi / 180;
  return {radius * std::cos(rad), radius * std::sin(rad)};
}

// Shuffled once here, so that OnDrop can take the first free place and still fill a pen in random
// order.
std::vector<IfencePoint> Places(const std::array<eng::Vec2, 18>& points) {
  std::vector<IfencePoint> out;
  for (eng::Vec2 p : points) out.push_back({p, false});
  return dp::ListUtils::RandomSortList(out);
}
}  // namespace

eng::Ref<CatchAnimalsGameMg> CatchAnimalsGameMg::Instance;

void CatchAnimalsGameMg::InitData() { Instance = this; }

// Null when the list is too short, the slot is empty or the node has no RoleMg, so callers test
// the result.
RoleMg* CatchAnimalsGameMg::Role(bool red) const {
  const size_t i = red ? 0 : 1;
  return i < RoleList.size() && RoleList[i] ? RoleList[i]->GetComponent<RoleMg>() : nullptr;
}

void CatchAnimalsGameMg::InitView() {
  // Copied so that the pool's maker holds its own string and doesn't reach back into this object.
  const std::string print = FootPrintPrefab;
  FoodProintList = {GameBox.get(), [print](eng::Node* p) {
                      eng::Node* made = eng::Engine::Get().resources().Instantiate(print, p);
                      return made ? made->GetComponent<dp::TapRipple>() : nullptr;
                    }};
  const bool vsAi = dp::GameMg::Instance().PkType == dp::EPKType::AI;
  if (RoleMg* red = Role(true)) red->Init(true, false, fixedJoystick1.get());
  if (RoleMg* blue = Role(false)) blue->Init(false, vsAi, fixedJoystick2.get());
  SpawnAnimals();
}

void CatchAnimalsGameMg::SpawnAnimals() {
  auto& random = eng::Engine::Get().random();
  fencePointRed = Places(kTuning.fencePointRed);
  fencePointBlue = Places(kTuning.fencePointBlue);
  AnimalList.clear();
  const int a = random.RangeInclusive(0, 1), b = random.RangeInclusive(0, 1);
  const int big = kTuning.bigSheep + a, small = kTuning.smallSheep + b;
  // Bombs are left out, since PennedSheep counts sheep alone and the two numbers are compared to
  // end the game.
  sheepCount = big + small;

  animalsV2Arr.clear();
  for (int k = 0; k < 12; ++k) animalsV2Arr.push_back(OnRing(kTuning.outerRing, 36.f * float(k)));
  for (int k = 0; k < 7; ++k) animalsV2Arr.push_back(OnRing(kTuning.innerRing, 360.f * float(k) / 7));
  animalsV2Arr.push_back({0, 0});
  const int n = int(animalsV2Arr.size());
  for (int i = 0; i < 20; ++i)
    std::swap(animalsV2Arr[size_t(random.RangeExclusive(0, n))], animalsV2Arr[size_t(random.RangeExclusive(0, n))]);

  struct Kind {
    EAnimalType type;
    int count;
    const char* name;
    const char* id;
  };
  const Kind kinds[] = {{EAnimalType::BigSheep, big, "bigSheep", "bigSheepNum"},
                        {EAnimalType::SmallSheep, small, "smallSheep", "smallSheepNum"},
                        {EAnimalType::Boom, kTuning.booms, "boom", "boom"}};
  size_t at = 0;
  auto& res = eng::Engine::Get().resources();
  for (const Kind& kind : kinds) {
    for (int k = 0; k < kind.count; ++k) {
      eng::Node* made = res.Instantiate(kind.type == EAnimalType::Boom ? BoomPrefab : AnimalsPrefab, GameBox.get());
      auto* animal = made ? made->GetComponent<AnimalBaseMg>() : nullptr;
      if (!animal) continue;
      made->SetName(kind.name);
      // Only an animal that was made uses up a place, and the index wraps: with 20 places, the
      // 21st animal starts where the first did.
      made->SetLocalPosition(animalsV2Arr[at++ % animalsV2Arr.size()]);
      animal->Id = kind.id + std::to_string(k);
      animal->Init(kind.type);
      AnimalList.push_back(animal);
    }
  }
}

// Looks at each animal once and keeps the closest; at equal distance the earlier one in the list
// stays, and null means that nothing is free.
AnimalBaseMg* CatchAnimalsGameMg::NearestFreeAnimal(eng::Vec2 from, bool bombsToo) const {
  AnimalBaseMg* best = nullptr;
  float bestDist = 0;
  for (const auto& ref : AnimalList) {
    AnimalBaseMg* a = ref.get();
    if (!a || !a->node()->activeSelf()) continue;
    if (a->AnimalState != EAnimalState::Idl && a->AnimalState != EAnimalState::Run) continue;
    if (!a->IsSheep() && !bombsToo) continue;
    const float d = eng::Vec2::Distance(a->Position(), from);
    if (!best || d < bestDist) {
      best = a;
      bestDist = d;
    }
  }
  return best;
}

int CatchAnimalsGameMg::PennedSheep() const {
  return int(std::count_if(AnimalList.begin(), AnimalList.end(), [](const eng::Ref<AnimalBaseMg>& a) {
    return a && a->IsSheep() && a->AnimalState == EAnimalState::Fence;
  }));
}

void CatchAnimalsGameMg::OnDrop(AnimalBaseMg& animal, int pen) {
  if (HasEnded()) return;
  // A reference, so that marking the place below changes the pen's own list.
  std::vector<IfencePoint>& places = pen == 0 ? fencePointRed : fencePointBlue;
  auto free = std::find_if(places.begin(), places.end(), [](const IfencePoint& p) { return !p.have; });
  // With every place taken, the animal shares a random one.
  IfencePoint& place = free != places.end() ? *free : places[size_t(eng::Engine::Get().random().RangeExclusive(0, int(places.size())))];
  place.have = true;
  animal.OnFence(pen, place.point);
  const bool owner = pen == 0;
  dp::GameEvent(kGameName, "penned", dp::Sides::Name(owner), {{"animal", animal.Id}});
  if (animal.IsSheep()) {
    // The pen decides who scores, whoever carried the sheep there.
    SetScore((owner ? GardeVal() : GardeEnemyVal()) + SheepPoints(animal.AnimalType), owner);
  } else {
    Explode(pen);
  }
  // Checked after scoring, so the last sheep's points are in before the end. Sheep in both pens
  // count together.
  if (PennedSheep() >= sheepCount) GameEnd();
}

void CatchAnimalsGameMg::Explode(int pen) {
  // The path has to match the name the explosion template is registered under: the bomb's path
  // plus "Ani".
  eng::Node* boom = eng::Engine::Get().resources().Instantiate(BoomPrefab + "Ani", GameBox.get());
  const eng::Vec2 at = pen == 0 ? kTuning.explosionRed : kTuning.explosionRed * -1.f;
  if (boom) {
    boom->SetLocalPosition(at);
    if (auto* pop = boom->GetComponent<dp::TapRipple>())
      pop->Play({.time = kTuning.explosionTime, .fromScale = 0.2f, .toScale = 1.2f, .fromAlpha = 1, .toAlpha = 0,
                 .scaleEase = eng::Ease::OutBack, .hideAtEnd = false});
    if (auto* sound = boom->GetComponent<eng::AudioSource>()) sound->Play();
  }
  // The sheep are picked when the timer fires, so one penned during the explosion can be blown out
  // too.
  auto blowOut = [this, pen] {
    std::vector<AnimalBaseMg*> penned;
    for (const auto& a : AnimalList)
      if (a && a->IsSheep() && a->AnimalState == EAnimalState::Fence && a->FenceIndex == pen) penned.push_back(a.get());
    penned = dp::ListUtils::RandomSortList(penned);
    // Two at most, taken from the shuffled list; a pen with a single sheep loses that one.
    if (penned.size() > 2) penned.resize(2);
    for (AnimalBaseMg* sheep : penned) {
      const int points = SheepPoints(sheep->AnimalType);
      dp::GameEvent(kGameName, "blown_out", dp::Sides::Name(pen == 0), {{"animal", sheep->Id}});
      // The points are captured at take-off and deducted on landing.
      sheep->FlyOut(dp::ListUtils::RandomToItem(animalsV2Arr), [this, pen, points] { Deduct(pen, points); });
    }
  };
  dp::GameTimer::Do().Once(int(kTuning.explosionTime * 1000), dp::TimerHandler::Of(this, "Explode", blowOut));
}

void CatchAnimalsGameMg::Deduct(int pen, int points) {
  // A sheep may land after the end, and the final score must not move then.
  if (HasEnded()) return;
  const bool owner = pen == 0;
  // A score of 1 less 3 points gives 0.
  SetScore(std::max(0, (owner ? GardeVal() : GardeEnemyVal()) - points), owner);
}

void CatchAnimalsGameMg::AddFootPrint(bool red, eng::Vec2 at, float deg) {
  dp::TapRipple* print = FoodProintList.Take();
  if (!print) return;
  eng::Node* n = print->node();
  n->SetLocalPosition(at);
  n->SetLocalRotation(deg);
  if (print->image) print->image->SetColor(dp::Sides::Deep(red).WithAlpha(1));
  // Put first among the field's children, so that shepherds and animals draw over it.
  n->SetAsFirstSibling();
  print->Play({.time = kTuning.footPrintFade, .fromScale = 1, .toScale = 1, .fromAlpha = 0.6f, .toAlpha = 0});
}

}  // namespace CatchAnimalsGame
