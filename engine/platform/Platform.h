#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace eng {

/// The result of reading a file of the read-only data folder; completes on a later frame.
struct FileRequest {
  bool done = false;
  std::string text;
  std::string error;  ///< empty on success
};

enum class Reachability { NotReachable, ViaCarrier, ViaLocalArea };

/// A day of the local calendar.
struct LocalDate {
  int year = 1970, month = 1, day = 1;  ///< month 1..12, day 1..31
};

/// What the operating system offers the game: locale, browser, network state, the data folder.
class Platform {
 public:
  Platform(std::string dataFolder, std::string userFolder);
  ~Platform();
  Platform(const Platform&) = delete;

  const std::string& dataFolder() const { return dataFolder_; }
  const std::string& userFolder() const { return userFolder_; }

  /// The device language's English display name ("French", "Japanese"), from the system
  /// locale or the override.
  std::string DeviceLanguage() const;
  void SetLanguageOverride(std::string englishName) { languageOverride_ = std::move(englishName); }
  /// Two-letter country code of the locale ("US"), empty when the locale names none.
  std::string CountryCode() const;

  /// Opens the address in the system browser (xdg-open, as an argument vector). Only web
  /// addresses are accepted. In headless runs nothing is opened.
  bool OpenUrl(const std::string& url);
  void SetHeadless(bool h) { headless_ = h; }
  /// The program that opens addresses (tests put a harmless one in its place).
  void SetUrlOpener(std::string program) { urlOpener_ = std::move(program); }
  /// Openers started and not yet reaped: each is waited for by a later Update once it exits.
  size_t runningOpeners() const { return openers_.size(); }

  /// Today in the local time zone, or the override (a replay sees the day its recording saw).
  LocalDate Today() const;
  void SetDateOverride(LocalDate date) { dateOverride_ = date; }

  Reachability NetworkReachability() const;
  /// Forces the reachability (tests, and the settings file of the house-ad stand-in).
  void SetReachabilityOverride(int value) { reachOverride_ = value; }

  /// Starts reading dataFolder/relativePath. Paths that leave the data folder are refused.
  std::shared_ptr<FileRequest> ReadDataFile(const std::string& relativePath);
  /// Completes requests issued in earlier frames and reaps openers that have exited.
  void Update();

 private:
  void ReapOpeners();
  std::string dataFolder_, userFolder_, languageOverride_;
  std::string urlOpener_ = "xdg-open";
  std::vector<int> openers_;  ///< process ids
  bool headless_ = false;
  int reachOverride_ = -1;
  std::optional<LocalDate> dateOverride_;
  struct Pending { std::shared_ptr<FileRequest> req; std::string path; bool issuedThisFrame; };
  std::vector<Pending> pending_;
};

/// "fr_FR.UTF-8" -> "French"; unknown codes give their code.
std::string LanguageNameForLocale(const std::string& locale);

}  // namespace eng
