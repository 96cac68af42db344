/*
 * Runs Platform's data folder reads against a real temporary folder, with one file placed just
 * outside it. Each read is followed by two Update calls, since the first only lets the issuing
 * frame pass.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/platform/Platform.h"

namespace eng {
namespace {

class DataFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name is part of the path, so the tests of this fixture do not share a folder.
    dir = std::filesystem::temp_directory_path() /
          ("dp_platform_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir / "data" / "Language");
    std::ofstream(dir / "data" / "Language" / "a.json") << "{\"a\":1}";
    // Sits beside the data folder and has content, so a path that got out would show up as text.
    std::ofstream(dir / "secret.txt") << "outside";
    // The temporary stream closes at once and leaves a file of zero length.
    std::ofstream(dir / "data" / "empty.json");
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::filesystem::path dir;
};

TEST_F(DataFolderTest, AReadCompletesOnALaterFrame) {
  Platform p((dir / "data").string(), "");
  auto req = p.ReadDataFile("Language/a.json");
  EXPECT_FALSE(req->done);
  p.Update();  // the frame it was issued in
  EXPECT_FALSE(req->done);
  p.Update();
  ASSERT_TRUE(req->done);
  EXPECT_EQ(req->error, "");
  EXPECT_EQ(req->text, "{\"a\":1}");

  auto empty = p.ReadDataFile("empty.json");  // an empty file is read, not refused
  p.Update();
  p.Update();
  EXPECT_TRUE(empty->done);
  EXPECT_EQ(empty->error, "");
  EXPECT_EQ(empty->text, "");
}

TEST_F(DataFolderTest, PathsOutsideTheDataFolderAndMissingFilesFail) {
  Platform p((dir / "data").string(), "");
  // Two paths climb out, one is absolute and one empty; the last two stay inside but name a
  // missing file and a folder. All must finish with an error rather than stay pending.
  const std::string bad[] = {"../secret.txt", "Language/../../secret.txt", (dir / "secret.txt").string(), "",
                             "Language/missing.json", "Language"};
  for (const auto& path : bad) {
    auto req = p.ReadDataFile(path);
    p.Update();
    p.Update();
    EXPECT_TRUE(req->done) << path;
    EXPECT_NE(req->error, "") << path;
    EXPECT_EQ(req->text, "") << path;
  }
}

}  // namespace
}  // namespace eng
