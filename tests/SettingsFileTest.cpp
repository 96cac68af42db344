#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>

#include "tests/fixtures/RunGame.h"

namespace {
namespace fs = std::filesystem;
using testing_support::RunGame;
using testing_support::ScratchDir;

std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

struct DamagedFile {
  const char* name;
  std::string bytes;         ///< written at the settings path (damaged: kept aside as .corrupt)
  std::function<void(const std::string&)> make;  ///< or this puts an unreadable thing there
  std::function<bool(const std::string&)> unchanged;
  bool needsNonRoot = false;
  std::string folder = "player";
};

std::vector<DamagedFile> Cases() {
  const std::string stored = R"({"Game_SoundKey": 1, "Game_OldUser": 1})";
  return {
      {"empty", "", nullptr, nullptr},
      {"truncated", R"({"Game_SoundKey": 1, "Game_OldU)", nullptr, nullptr},
      {"garbage", "\x89PNG\r\n\x1a\n\x01garbage", nullptr, nullptr},
      {"not an object", R"(["Game_SoundKey", 1])", nullptr, nullptr},
      {"invalid UTF-8", "{\"Game_SetUpLanguage\": \"Fran\xE7\x61is\"}", nullptr, nullptr},
      {"50 MB", "{\"Game_Pad\": \"" + std::string(50u << 20, ' ') + "\"}", nullptr, nullptr},
      {"damaged, in a folder whose name is not UTF-8", "garbage", nullptr, nullptr, false, "pl\xFF\xFEyer"},
      {"a folder in its place", "",
       [](const std::string& p) { fs::create_directory(p); std::ofstream(p + "/keep") << "x"; },
       [](const std::string& p) { return fs::is_directory(p) && Read(p + "/keep") == "x"; }},
      {"a link that loops", "", [](const std::string& p) { fs::create_symlink(fs::path(p).filename(), p); },
       [](const std::string& p) { return fs::is_symlink(p) && fs::read_symlink(p) == fs::path(p).filename(); }},
      {"no read permission", "",
       [stored](const std::string& p) { std::ofstream(p) << stored; fs::permissions(p, fs::perms::owner_write); },
       [stored](const std::string& p) { fs::permissions(p, fs::perms::owner_all); return Read(p) == stored; }, true},
  };
}

// Each reaches the home screen with the defaults, and nothing that could be read is lost.
TEST(SettingsFile, ADamagedOrUnreadableFileStillReachesTheHomeScreen) {
  for (const auto& c : Cases()) {
    if (c.needsNonRoot && geteuid() == 0) {
      std::cout << "[ skipped  ] " << c.name << ": running as root, where a missing read permission does not stop reading\n";
      continue;
    }
    for (bool traced : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (traced ? ", traced" : ", untraced"));
      ScratchDir dir;
      fs::create_directory(dir.File(c.folder));
      const std::string prefs = dir.File(c.folder + "/prefs.json");
      if (c.make) c.make(prefs);
      else std::ofstream(prefs, std::ios::binary) << c.bytes;

      // The home screen opens, then stores the first start on its first frame.
      std::vector<std::string> args = {"--max-seconds", "20", "--exit-on", "prefs:Game_OldUser"};
      if (!traced) args.insert(args.end(), {"--trace", ""});  // the later option wins: no trace at all
      auto run = RunGame(args, "", prefs);
      EXPECT_EQ(run.exitCode, 0);
      if (traced) {
        EXPECT_FALSE(run.First("dialog_open", "GameHome").is_null());
        EXPECT_FALSE(run.First("language", "English").is_null());
        // Defaults: a first start with ads on, so the start-up shows the app-open ad.
        bool appOpen = false;
        for (auto& j : run.All("ad")) appOpen = appOpen || (j["format"] == "app_open" && j["action"] == "shown");
        EXPECT_TRUE(appOpen);
        bool warned = false;
        for (auto& j : run.All("log")) warned = warned || (j["level"] == "warning" && j["msg"].get<std::string>().find("settings file") != std::string::npos);
        EXPECT_TRUE(warned);
      }
      if (c.unchanged) {  // nothing was saved over it
        EXPECT_TRUE(c.unchanged(prefs));
        EXPECT_FALSE(fs::exists(prefs + ".corrupt"));
      } else {
        if (c.bytes.size() < 4096) {
          EXPECT_EQ(Read(prefs + ".corrupt"), c.bytes);
        } else {
          EXPECT_EQ(fs::file_size(prefs + ".corrupt"), c.bytes.size());
        }
        // A sound file took its place, holding what this run stored.
        auto fresh = nlohmann::json::parse(Read(prefs), nullptr, false);
        EXPECT_TRUE(fresh.is_object() && fresh.value("Game_OldUser", 0) == 1) << Read(prefs);
      }
    }
  }
}

TEST(SettingsFile, ChoicesStoredInAReadableFileAreKeptAndHonoured) {
  ScratchDir dir;
  const std::string prefs = dir.Write("prefs.json", R"({"Game_AdsEnabled": 0, "Game_SetUpLanguage": "French",
      "Game_IsScoreTime": 1e30, "Game_Later": {"kept": [1, 2]}, "Game_OldUser": true})");
  auto run = RunGame({"--max-seconds", "5", "--exit-on", "prefs:Game_OldUser"}, "", prefs);
  ASSERT_EQ(run.exitCode, 0);
  EXPECT_FALSE(run.First("language", "French").is_null());
  auto saved = nlohmann::json::parse(Read(prefs));
  EXPECT_EQ(saved["Game_Later"], (nlohmann::json{{"kept", {1, 2}}}));
  EXPECT_EQ(saved["Game_IsScoreTime"], 1e30);
  EXPECT_EQ(saved["Game_OldUser"], 1);  // rewritten by the home screen in its own form
  EXPECT_FALSE(fs::exists(prefs + ".corrupt"));
}

}  // namespace
