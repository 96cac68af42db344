/*
 * Runs AnalyticsMg in this process with an engine whose user folder is a scratch directory, and
 * checks file rotation and text encoding. Both tests set isLoad by hand, because no dependency
 * check runs here and LogEvent would otherwise drop the events.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "ads/AnalyticsMg.h"
#include "context/PureSingleton.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "tests/fixtures/RunGame.h"

namespace {
namespace fs = std::filesystem;

TEST(Analytics, TheEventsFileIsRotatedOnceItIsFull) {
  testing_support::ScratchDir dir;
  const fs::path events = dir.File(dp::AnalyticsMg::kEventsFile), old = dir.File(dp::AnalyticsMg::kEventsFileOld);
  dp::AppContext context;
  eng::Engine::Options options;
  options.userFolder = dir.File("");
  eng::Engine engine(options);
  auto& analytics = dp::AnalyticsMg::Instance();
  analytics.isLoad = true;
  eng::Log::SetQuiet(true);

  const std::string line = R"({"name":"Enter_Menu","t":0})" "\n";
  {
    // The inner scope closes the stream, so the bytes are in the file before LogEvent measures it.
    // Lines of 28 bytes reach the cap of 1048576 after 37450 of them.
    std::ofstream full(events);
    for (std::uintmax_t n = 0; n < dp::AnalyticsMg::kEventsFileMaxBytes; n += line.size()) full << line;
  }
  analytics.LogEvent("Enter_ConnectionGame");
  EXPECT_GE(fs::file_size(old), dp::AnalyticsMg::kEventsFileMaxBytes);
  std::ifstream fresh(events);
  std::string first;
  std::getline(fresh, first);
  EXPECT_EQ(nlohmann::json::parse(first)["name"], "Enter_ConnectionGame");

  // However long a run logs, the two files stay within twice the cap.
  for (int i = 0; i < 30000; ++i) analytics.LogEvent("GameEnd_ConnectionGame");
  // Lines of at least 40 bytes make 30000 events exceed the cap, so the loop rotates again. The
  // extra 100 leaves room for the one event that may cross it.
  EXPECT_LT(fs::file_size(events), dp::AnalyticsMg::kEventsFileMaxBytes + 100);
  EXPECT_LT(fs::file_size(old), dp::AnalyticsMg::kEventsFileMaxBytes + 100);
  eng::Log::SetQuiet(false);
}

TEST(Analytics, AnEventNameThatIsNotUtf8IsWrittenReplaced) {
  testing_support::ScratchDir dir;
  dp::AppContext context;
  eng::Engine::Options options;
  options.userFolder = dir.File("");
  eng::Engine engine(options);
  dp::AnalyticsMg::Instance().isLoad = true;
  // The byte FF cannot occur in UTF-8, so a strict dump would throw here.
  EXPECT_NO_THROW(dp::AnalyticsMg::Instance().LogEvent("Enter_\xFFGame"));
  std::ifstream in(dir.File(dp::AnalyticsMg::kEventsFile));
  std::string line;
  std::getline(in, line);
  // EF BF BD is the replacement character U+FFFD in UTF-8.
  EXPECT_EQ(nlohmann::json::parse(line)["name"], "Enter_\xEF\xBF\xBDGame");
}

}  // namespace
