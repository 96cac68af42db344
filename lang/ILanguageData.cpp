/*
 * Turns the text of a language file into a tree of optional records. The text is first parsed as a
 * whole, then each record is looked up by its key and converted on its own, so one bad record does
 * not cost the others.
 */
#include "lang/ILanguageData.h"

namespace Language {

// The member names double as the JSON keys, so renaming a member also changes the key it is read
// from. These lines must stay in the namespace of the records, where the library finds the
// conversions by argument type.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(IPublicString, mode_EASY, mode_NORMAL, mode_HARD, user_RED, user_BLUE, YOURTURN)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ILoadView, logoText, logoText2, privacy, network, Enter)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(IGameView, exit)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(IHomeDialog, pkTxt, settings, language, sound, vibration, fps, feedback, rate, close, vsAi, vsUser)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(IPkHomeDialog, titleTxt, tipsTxt)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(IPkGameInfoDialog, titleTxt, btnTxt)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(IPkExitDialog, titleTxt, tipsTxt, btnExit, btnResume)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(IPkEndDialog, titleTxt, btnMent, btnAgin)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(IModeDialog, btnPayTxt, tipsTxt)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(IGameEndDialog, memoTxt)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(IMonopolyGame, Evt_luckMemo, Evt_randomMemo, Evt_Start, Evt_Jail, Item_Go,
                                                Item_Jail, Item_Airport, Item_Railway, Btn_Cancel, Btn_Buy, Item_House,
                                                Item_Villa, Item_Company)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ITipsMsg, Prompt, Lack_ADS, RDIng, ScoreTips1, ScoreTips2, likeTitle, yes,
                                                noLike, SelLanguage, PkLackGames, NoGame)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(IKeyHelp, title, red, blue)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ILabels, ok, hot, newBadge, ad, adPitch, computerTurn, noAddress)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(IPads, redBlue, blueRed)

namespace {
template <class T>
void Read(const nlohmann::json& root, const char* key, std::optional<T>& out) {
  auto it = root.find(key);
  if (it == root.end() || !it->is_object()) return;
  // A member of the wrong type throws, and the whole record is dropped: {"GameView": {"exit": 5}}
  // leaves GameView absent, while {"GameView": {}} gives a record with an empty exit.
  try {
    out = it->get<T>();
  } catch (const nlohmann::json::exception&) {
    out.reset();  // a record of the wrong shape counts as missing
  }
}
}  // namespace

std::optional<ILanguageData> ParseLanguageData(const std::string& text) {
  // The last argument turns parse exceptions off, so malformed text comes back as a discarded
  // value. An array or a bare number parses well but is turned away by the object check, while {}
  // passes and yields a tree with no records.
  auto root = nlohmann::json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) return std::nullopt;
  ILanguageData d;
  Read(root, "PublicString", d.PublicString);
  Read(root, "LoadView", d.LoadView);
  Read(root, "GameView", d.GameView);
  Read(root, "HomeDialog", d.HomeDialog);
  Read(root, "PkHomeDialog", d.PkHomeDialog);
  Read(root, "PkGameInfoDialog", d.PkGameInfoDialog);
  Read(root, "PkExitDialog", d.PkExitDialog);
  Read(root, "PkEndDialog", d.PkEndDialog);
  Read(root, "ModeDialog", d.ModeDialog);
  Read(root, "GameEndDialog", d.GameEndDialog);
  Read(root, "MonopolyGame", d.MonopolyGame);
  Read(root, "TipsMsg", d.TipsMsg);
  Read(root, "KeyHelp", d.KeyHelp);
  Read(root, "Labels", d.Labels);
  Read(root, "Pads", d.Pads);
  return d;
}

}  // namespace Language
