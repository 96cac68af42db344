/*
 * Exercises the store against real files. Each StoreFolder test gets a fresh temporary folder,
 * plants or saves a settings file there, and judges the outcome through the store, a second store
 * on the same path, or the raw bytes. Backup and the ".tmp" checks spell out the store's file
 * names on their own, so a suffix changed in the store has to be changed here too.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>

#include "engine/storage/KeyValueStore.h"

namespace {
namespace fs = std::filesystem;
using eng::KeyValueStore;

class StoreFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "kvstore-XXXXXX").string();
    // mkdtemp replaces the Xs in place, so tmpl holds the real folder name afterwards.
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
    path_ = (dir_ / "prefs.json").string();
  }
  void TearDown() override {
    std::error_code ec;
    // Errors go into ec and are ignored, because a test may leave nothing at path_.
    fs::permissions(path_, fs::perms::owner_all, ec);
    fs::remove_all(dir_, ec);
  }
  // The temporary stream closes at the end of the statement, so the bytes are written out before a
  // store opens the file.
  void Write(const std::string& path, const std::string& bytes) const { std::ofstream(path, std::ios::binary) << bytes; }
  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  std::string Backup(int i) const { return path_ + ".corrupt" + (i ? "." + std::to_string(i) : ""); }

  fs::path dir_;
  std::string path_;
};

TEST_F(StoreFolder, ValuesSurviveReopening) {
  {
    KeyValueStore store(path_);
    store.SetNumber("Game_SoundKey", 1);
    store.SetNumber("Game_IsScoreTime", 12.5);
    store.SetString("Game_SetUpLanguage", "Japanese");
    store.SetNumber("Game_Gone", 3);
    store.Remove("Game_Gone");
  }
  // The first store is gone, so these values can only come from the file.
  KeyValueStore again(path_);
  EXPECT_EQ(again.GetNumber("Game_SoundKey"), 1.0);
  EXPECT_EQ(again.GetNumber("Game_IsScoreTime"), 12.5);
  EXPECT_EQ(again.GetString("Game_SetUpLanguage"), "Japanese");
  EXPECT_FALSE(again.Has("Game_Gone"));
  EXPECT_EQ(again.GetString("Game_SoundKey"), std::nullopt);  // asked as the wrong type
  EXPECT_FALSE(fs::exists(path_ + ".tmp"));
}

TEST_F(StoreFolder, DamagedFileIsKeptAsideAndTheStoreStartsEmpty) {
  struct Case { const char* name; std::string bytes; };
  // The padding alone is kMaxFileBytes long, so the last case is over the limit by its key and
  // braces. It is valid JSON, which leaves its size as the only reason to refuse it.
  const Case cases[] = {
      {"empty", ""},
      {"truncated", R"({"Game_SoundKey": 1, "Game_Set)"},
      {"garbage", "\x7f" "ELF garbage \x01\x02"},
      {"not an object", "[1, 2, 3]"},
      {"a bare number", "1"},
      {"invalid UTF-8", "{\"Game_SetUpLanguage\": \"\xff\xfe\"}"},
      {"too big", "{\"Game_Pad\": \"" + std::string(KeyValueStore::kMaxFileBytes, 'x') + "\"}"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Removed so that the bytes compared below can only come from this case.
    fs::remove(Backup(0));
    Write(path_, c.bytes);
    KeyValueStore store(path_);
    EXPECT_FALSE(store.Has("Game_SoundKey"));
    // Moving the damaged file aside freed its path, so this store may still save.
    EXPECT_TRUE(store.persistent());
    EXPECT_EQ(Read(Backup(0)), c.bytes);  // nothing of it is lost
    store.SetNumber("Game_CloseFps", 1);
    EXPECT_EQ(KeyValueStore(path_).GetNumber("Game_CloseFps"), 1.0);
  }
}

TEST_F(StoreFolder, DamagedFilesKeepAFewBackupsNewestFirst) {
  for (int i = 0; i < KeyValueStore::kBackups + 2; ++i) {
    Write(path_, "damaged " + std::to_string(i));
    KeyValueStore store(path_);
  }
  // With kBackups at 3, five files numbered 0 to 4 are planted. The newest, 4, ends in .corrupt, 3
  // in .corrupt.1 and 2 in .corrupt.2, while 0 and 1 have dropped off the end.
  const int last = KeyValueStore::kBackups + 1;
  for (int i = 0; i < KeyValueStore::kBackups; ++i) EXPECT_EQ(Read(Backup(i)), "damaged " + std::to_string(last - i));
  EXPECT_FALSE(fs::exists(Backup(KeyValueStore::kBackups)));
}

TEST_F(StoreFolder, AFileThatCannotBeReadIsNeverOverwritten) {
  struct Case {
    const char* name;
    std::function<void(const std::string&)> make;  // puts the unreadable thing at the path
    // Tells whether the path still holds what make put there. The permission case has to give read
    // access back before it can look.
    std::function<bool(const std::string&)> unchanged;
    bool needsNonRoot = false;
  };
  const std::string stored = R"({"Game_SoundKey": 1})";
  // Three ways for reading to fail: the folder is not a regular file, the link fails to resolve,
  // and the last file denies access. None of them reports ENOENT, so none passes for a first
  // start.
  const Case cases[] = {
      {"a folder in its place",
       [](const std::string& p) { fs::create_directory(p); std::ofstream(p + "/inside") << "x"; },
       [](const std::string& p) { return fs::is_directory(p) && fs::exists(p + "/inside"); }},
      {"a link that loops",
       [](const std::string& p) { fs::create_symlink(fs::path(p).filename(), p); },
       [](const std::string& p) { return fs::is_symlink(p) && fs::read_symlink(p) == fs::path(p).filename(); }},
      {"no read permission",
       [&](const std::string& p) { std::ofstream(p) << stored; fs::permissions(p, fs::perms::owner_write); },
       [&](const std::string& p) { fs::permissions(p, fs::perms::owner_all); return Read(p) == stored; }, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.needsNonRoot && geteuid() == 0) {
      std::cout << "[ skipped  ] " << c.name << ": running as root, where a missing read permission does not stop reading\n";
      continue;
    }
    std::error_code ec;
    // The previous case may have left a folder with a file inside, which a plain remove would
    // refuse.
    fs::remove_all(path_, ec);
    c.make(path_);
    KeyValueStore store(path_);
    EXPECT_FALSE(store.persistent());
    EXPECT_FALSE(store.Has("Game_SoundKey"));
    store.SetNumber("Game_SoundKey", 0);
    EXPECT_EQ(store.GetNumber("Game_SoundKey"), 0.0);  // the run still plays with its changes
    EXPECT_TRUE(c.unchanged(path_));
    EXPECT_FALSE(fs::exists(Backup(0)));
    // Save returned before creating its temporary file.
    EXPECT_FALSE(fs::exists(path_ + ".tmp"));
  }
}

TEST_F(StoreFolder, ASaveReplacesTheFileInsteadOfRewritingIt) {
  KeyValueStore store(path_);
  store.SetNumber("Game_SoundKey", 1);
  std::ifstream before(path_);  // a reader holding the old file keeps seeing it whole
  store.SetNumber("Game_ShakeKey", 1);
  std::stringstream old;
  old << before.rdbuf();
  // The open stream still refers to the old file, which the rename unlinked but did not change.
  // Had the save rewritten the file in place, the second key would show up here.
  EXPECT_EQ(nlohmann::json::parse(old.str()), (nlohmann::json{{"Game_SoundKey", 1}}));
  EXPECT_EQ(nlohmann::json::parse(Read(path_)), (nlohmann::json{{"Game_SoundKey", 1}, {"Game_ShakeKey", 1}}));
}

TEST_F(StoreFolder, ValuesItDoesNotUnderstandAreKeptAsTheyWere) {
  const auto kept = nlohmann::json::parse(R"({
    "Game_SoundKey": true, "Game_List": [1, "two", null], "Game_Nested": {"a": {"b": 2.5}},
    "Game_Nothing": null, "Other_Key": "x"})");
  Write(path_, kept.dump());
  KeyValueStore store(path_);
  EXPECT_EQ(store.GetNumber("Game_SoundKey"), std::nullopt);  // a JSON true is not the integer 1
  store.SetNumber("Game_CloseFps", 1);
  auto saved = nlohmann::json::parse(Read(path_));
  // Compared key by key, because the saved object also holds the key set above.
  for (auto& [key, value] : kept.items()) EXPECT_EQ(saved[key], value) << key;
  EXPECT_EQ(saved["Game_CloseFps"], 1);
}

TEST_F(StoreFolder, StoredNumbersReadIntoTheirTypesOnlyWhenInRange) {
  Write(path_, R"({"big": 3e9, "huge": 1e30, "vast": 1e300, "half": 1.5, "day": 15, "neg": -1,
                   "two63": 9223372036854775808, "text": "7"})");
  KeyValueStore store(path_);
  struct Case { const char* key; std::optional<int> asInt; std::optional<float> asFloat; };
  // 3e9 is above the largest int, 2147483647, but fits a float; 1e300 is beyond a float as well,
  // whose limit is about 3.4e38. A fraction such as 1.5 is refused for int rather than rounded,
  // and text is not converted.
  const Case cases[] = {
      {"big", std::nullopt, 3e9f},   {"huge", std::nullopt, 1e30f}, {"vast", std::nullopt, std::nullopt},
      {"half", std::nullopt, 1.5f},  {"day", 15, 15.f},             {"neg", -1, -1.f},
      {"text", std::nullopt, std::nullopt}, {"absent", std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(store.GetNumberAs<int>(c.key), c.asInt) << c.key;
    EXPECT_EQ(store.GetNumberAs<float>(c.key), c.asFloat) << c.key;
  }
  EXPECT_EQ(store.GetNumberAs<int>("day", 1, 31), 15);
  EXPECT_EQ(store.GetNumberAs<int>("neg", 1, 31), std::nullopt);
  // 2^63 is one more than the largest long long, yet that maximum rounds up to 2^63 as a double.
  // The plain range test therefore lets it pass, and the check against 2^digits refuses it.
  EXPECT_EQ(store.GetNumberAs<long long>("two63"), std::nullopt);
  // The lowest unsigned value is 0, so -1 is refused instead of wrapping round to a huge number.
  EXPECT_EQ(store.GetNumberAs<unsigned>("neg"), std::nullopt);
}

TEST_F(StoreFolder, NonFiniteNumbersAreNotStored) {
  KeyValueStore store(path_);
  // A finite value goes in first, so that a refusal shows as an unchanged 2.
  store.SetNumber("Game_Speed", 2);
  store.SetNumber("Game_Speed", std::nan(""));
  store.SetNumber("Game_Speed", HUGE_VAL);
  EXPECT_EQ(KeyValueStore(path_).GetNumber("Game_Speed"), 2.0);
}

// With an empty path both Load and Save return at once. persistent() stays true, since it turns
// false only for a file that could not be read or moved aside.
TEST(KeyValueStore, WithoutAPathItLivesInMemory) {
  KeyValueStore store;
  store.SetString("Game_SetUpLanguage", "Thai");
  EXPECT_EQ(store.GetString("Game_SetUpLanguage"), "Thai");
  EXPECT_TRUE(store.persistent());
}

}  // namespace
