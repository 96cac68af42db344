#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Signal.h"

namespace eng {
namespace {

TEST(SignalTest, SubscribersRunInOrderUntilRemoved) {
  Signal<int> s;
  std::vector<std::string> calls;
  auto a = s.Add([&](int v) { calls.push_back("a" + std::to_string(v)); });
  s.Add([&](int v) { calls.push_back("b" + std::to_string(v)); });
  s(1);
  s.Remove(a);
  s(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "b2"}));
  s.Clear();
  EXPECT_TRUE(s.Empty());
  s(3);
  EXPECT_EQ(calls.size(), 3u);
}

// Changes made by a subscriber while the signal runs: a removed subscriber is not called
// again, even later in the same emission; an added one waits for the next emission.
TEST(SignalTest, ChangesDuringAnEmissionTakeEffectSafely) {
  Signal<> s;
  std::vector<std::string> calls;
  Signal<>::Id later = 0, self = 0;
  s.Add([&] { calls.push_back("first"); s.Remove(later); });
  self = s.Add([&] { calls.push_back("once"); s.Remove(self); });
  later = s.Add([&] { calls.push_back("removed"); });
  s.Add([&] { calls.push_back("adds"); s.Add([&] { calls.push_back("added"); }); });
  s();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "once", "adds"}));
  calls.clear();
  s();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "adds", "added"}));
}

TEST(SignalTest, ClearDuringAnEmissionStopsTheRestAndANestedEmissionSeesTheSameRules) {
  Signal<> s;
  int calls = 0, depth = 0;
  Signal<>::Id second = 0;
  s.Add([&] {
    ++calls;
    if (depth++ == 0) s();  // the nested emission removes the second subscriber
  });
  second = s.Add([&] { ++calls; s.Remove(second); });
  s.Add([&] { ++calls; s.Clear(); });
  s();
  // outer: first (nested: first, second, third -> clear), then nothing more
  EXPECT_EQ(calls, 4);
  EXPECT_TRUE(s.Empty());
}

}  // namespace
}  // namespace eng
