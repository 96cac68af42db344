#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace Language {

// The language file's record tree. A key missing from the file leaves its text empty; a
// record missing from the file stays absent, so screens keep their built-in texts.
struct IPublicString { std::string mode_EASY, mode_NORMAL, mode_HARD, user_RED, user_BLUE, YOURTURN; };
struct ILoadView { std::string logoText, logoText2, privacy, network, Enter; };
struct IGameView { std::string exit; };
struct IHomeDialog { std::string pkTxt, settings, language, sound, vibration, fps, feedback, rate, close, vsAi, vsUser; };
struct IPkHomeDialog { std::string titleTxt, tipsTxt; };
struct IPkGameInfoDialog { std::string titleTxt, btnTxt; };
struct IPkExitDialog { std::string titleTxt, tipsTxt, btnExit, btnResume; };
struct IPkEndDialog { std::string titleTxt, btnMent, btnAgin; };
struct IModeDialog { std::string btnPayTxt, tipsTxt; };
struct IGameEndDialog { std::string memoTxt; };
struct IMonopolyGame {
  std::vector<std::string> Evt_luckMemo, Evt_randomMemo;
  std::string Evt_Start, Evt_Jail, Item_Go, Item_Jail, Item_Airport, Item_Railway, Btn_Cancel, Btn_Buy,
      Item_House, Item_Villa, Item_Company;
};
struct ITipsMsg { std::string Prompt, Lack_ADS, RDIng, ScoreTips1, ScoreTips2, likeTitle, yes, noLike, SelLanguage, PkLackGames, NoGame; };
struct IKeyHelp { std::string title, red, blue; };
/// Short words the screens draw themselves: badges, the ad tag and pitch, the computer's turn,
/// the tip for a link the data leaves empty.
struct ILabels { std::string ok, hot, newBadge, ad, adPitch, computerTurn, noAddress; };
/// Which pad plays which side, as the settings box and the game information say it.
struct IPads { std::string redBlue, blueRed; };

struct ILanguageData {
  std::optional<IPublicString> PublicString;
  std::optional<ILoadView> LoadView;
  std::optional<IGameView> GameView;
  std::optional<IHomeDialog> HomeDialog;
  std::optional<IPkHomeDialog> PkHomeDialog;
  std::optional<IPkGameInfoDialog> PkGameInfoDialog;
  std::optional<IPkExitDialog> PkExitDialog;
  std::optional<IPkEndDialog> PkEndDialog;
  std::optional<IModeDialog> ModeDialog;
  std::optional<IGameEndDialog> GameEndDialog;
  std::optional<IMonopolyGame> MonopolyGame;
  std::optional<ITipsMsg> TipsMsg;
  std::optional<IKeyHelp> KeyHelp;
  std::optional<ILabels> Labels;
  std::optional<IPads> Pads;
};

/// Parses a language file; nullopt when the text is not a JSON object.
std::optional<ILanguageData> ParseLanguageData(const std::string& text);

}  // namespace Language
