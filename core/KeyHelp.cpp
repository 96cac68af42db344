/*
 * Turns help written in roles into each side's own keys, and links every KeyDoes value to its
 * phrase key. SameKeysBothSides sends the same lines through ForSide twice, with red's keys and
 * then blue's; ForSide splits a row into words and SideKey translates each. The kPhrases table
 * serves both the lookup and the list of phrases.
 */
#include "core/KeyHelp.h"

#include <sstream>

#include "util/PlayerKeys.h"

namespace dp {
namespace {
struct Phrase {
  KeyDoes does;
  const char* key;
};
// AllKeyPhrases copies this order, so a new entry belongs at its place in the enumeration. A value
// left out here makes PhraseKey return an empty string.
constexpr Phrase kPhrases[] = {
    {KeyDoes::Move, "move"},           {KeyDoes::MoveCursor, "cursor"},  {KeyDoes::Steer, "steer"},
    {KeyDoes::Aim, "aim"},             {KeyDoes::Fire, "fire"},          {KeyDoes::DrawAndLoose, "draw"},
    {KeyDoes::Jump, "jump"},           {KeyDoes::Flip, "flip"},          {KeyDoes::Flap, "flap"},
    {KeyDoes::Push, "push"},           {KeyDoes::Slap, "slap"},          {KeyDoes::StopHorse, "stopHorse"},
    {KeyDoes::DropBlock, "dropBlock"}, {KeyDoes::ThrowKnife, "knife"},   {KeyDoes::Tongue, "tongue"},
    {KeyDoes::DropClaw, "claw"},       {KeyDoes::TurnRound, "turn"},     {KeyDoes::ChangeLane, "lane"},
    {KeyDoes::PickAnswer, "answer"},   {KeyDoes::OneMore, "oneMore"},    {KeyDoes::OneFewer, "oneFewer"},
    {KeyDoes::PlayRoads, "roads"},     {KeyDoes::PlaceMark, "mark"},     {KeyDoes::TurnCard, "card"},
    {KeyDoes::HitHole, "hole"},        {KeyDoes::ChooseCard, "choose"},  {KeyDoes::RollOrConfirm, "roll"},
    {KeyDoes::Decline, "decline"},
};

const char* SideKey(const SideKeys& keys, const std::string& role) {
  if (role == "up") return keys.up;
  if (role == "down") return keys.down;
  if (role == "left") return keys.left;
  if (role == "right") return keys.right;
  if (role == "action") return keys.action;
  // A word that is no role passes through as a key name. The pointer leads into the caller's
  // string, so it must be copied before that string changes, as ForSide does.
  return role.c_str();
}

std::vector<KeyLine> ForSide(const std::vector<KeyLine>& byRole, const SideKeys& keys) {
  std::vector<KeyLine> out;
  for (const KeyLine& line : byRole) {
    KeyLine side{{}, line.does};
    for (const std::string& row : line.rows) {
      // Reading by words drops extra spaces, and the words are joined again with single ones:
      // "action up" becomes "space w" for red. An empty row stays an empty row.
      std::istringstream roles(row);
      std::string role, named;
      while (roles >> role) named += (named.empty() ? "" : " ") + std::string(SideKey(keys, role));
      side.rows.push_back(named);
    }
    out.push_back(std::move(side));
  }
  return out;
}
}  // namespace

const char* PhraseKey(KeyDoes does) {
  for (const Phrase& p : kPhrases)
    if (p.does == does) return p.key;
  return "";
}

const std::vector<KeyDoes>& AllKeyPhrases() {
  // Built on the first call and kept, so the returned reference stays valid between calls.
  static const std::vector<KeyDoes> all = [] {
    std::vector<KeyDoes> v;
    for (const Phrase& p : kPhrases) v.push_back(p.does);
    return v;
  }();
  return all;
}

GameKeyHelp SameKeysBothSides(std::string game, const std::vector<KeyLine>& byRole) {
  return {std::move(game), ForSide(byRole, PlayerKeys::Red), ForSide(byRole, PlayerKeys::Blue)};
}

}  // namespace dp
