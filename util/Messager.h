#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "context/PureSingleton.h"

namespace dp {

/// A string-keyed message bus. Registrations and removals made while a message is being
/// delivered take effect after it, so a listener added during a delivery hears the next one.
class Messager : public PureSingleton<Messager> {
 public:
  using Callback = std::function<void()>;
  using Id = uint64_t;

  static Id Add(const std::string& key, Callback fn);
  static void Remove(const std::string& key, Id id);
  static void Emit(const std::string& key);

 private:
  struct Listener { Id id; Callback fn; };
  struct Conetnt { std::string Key; Id id; Callback Action; };
  std::map<std::string, std::vector<Listener>> content_;
  bool ISsuing = false;
  std::vector<Conetnt> EnterList, ExitList;
  Id next_ = 0;
};

}  // namespace dp
