/*
 * Builds the language picker and carries a choice from first tap to confirmed change. InitData
 * fills the name map and the display order, and InitView turns both into rows, so it has to run
 * second. A tap writes the language into LanguageMg at once, but the files are read only after
 * OnSel; until then Cancel can put openedWith_ back. OnSel starts two reads plus WaitForBoth,
 * which opens the home screen once both end flags are set and then stores the choice.
 */
#include "shell/LanguageSetupDialog.h"

#include "catalog/GameConfig.h"
#include "catalog/LocalStorageUtil.h"
#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Node.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuild.h"
#include "lang/LanguageMg.h"
#include "shell/DialogFrame.h"
#include "shell/LanguageItemMg.h"
#include "shell/UIMg.h"
#include "util/GameChrome.h"
#include "util/Palette.h"

namespace dp {
namespace {
using Language::ELanguageType;
constexpr float kRow = 130, kListWidth = 800, kListHeight = 1000;

// Template for one row. The text stays empty here because InitView hands over name, type and
// selected state through Init. A row is 114 high on a pitch of 130, which leaves a gap of 16.
eng::Node* BuildItem(eng::Node* parent) {
  auto* row = eng::UiBuild::MakeImage("LanguageItem", parent, {0, 0}, {kListWidth - 40, kRow - 16},
                                      Palette::Ink.WithAlpha(0.05f));
  row->SetRoundRect(40);
  auto* item = row->node()->AddComponent<LanguageItemMg>();
  item->langTxt = GameChrome::Label(row->node(), "langTxt", "", {0, 0}, {kListWidth - 80, kRow - 30}, 56, eng::Color::Black());
  item->langTxt->SetBold(true);
  return row->node();
}

eng::Node* Build(eng::Node* parent) {
  using namespace DialogFrame;
  eng::Node* root = Root(parent, "SelLanguageView");
  auto* view = root->AddComponent<LanguageSetupDialog>();
  view->IsOpenAni = true;
  eng::Node* box = Panel(root, {920, 1560});
  view->selTxt = GameChrome::Label(box, "selTxt", "", {0, 650}, {820, 110}, 64, Palette::Ink);
  view->selTxt->SetBold(true);
  auto* scroll = eng::UiBuild::MakeScrollView("scrollRect", box, {0, 50}, {kListWidth, kListHeight},
                                              kRow * float(Language::kLanguageCount) + 20);
  view->scrollRect = scroll;
  view->contentTf = scroll->content();
  view->selGo = ActionButton(box, "selGo", {0, -620}, {440, 160}, Palette::Blue, Language::Label(&Language::ILabels::ok, "OK"));
  auto* focus = Focus(root, {view->selGo.get()}, nullptr, nullptr);
  focus->ring.gap = 2;  // the rows nearly touch
  // The list has no rows yet; InitView creates them later, so the container is registered instead
  // of single rows.
  focus->AddChildrenOf(view->contentTf.get());
  eng::Ref<LanguageSetupDialog> self = view;
  focus->SetBack([self] {
    if (self) self->Cancel();
    return true;
  });
  eng::Ref<eng::Node> list = view->contentTf;
  // Finds the current language's row by node name, which works because InitView names the rows
  // with the same Language::ToString.
  focus->SetStart([list]() -> eng::Node* {
    return list ? list->Find(Language::ToString(Language::LanguageMg::Instance().languageType)) : nullptr;
  });
  return root;
}
}  // namespace

void LanguageSetupDialog::RegisterTemplate(eng::Resources& r) {
  r.RegisterTemplate("Dialogs/SelLanguageView", Build);
  r.RegisterTemplate(LanguageItemMg::kTemplate, BuildItem);
}

void LanguageSetupDialog::InitMap() {
  languageArr.clear();
  for (int i = 0; i < Language::kLanguageCount; ++i) {
    auto t = ELanguageType(i);
    languageArr.push_back(Language::DisplayName(t));
    langMap[t] = languageArr.back();
  }
}

// Puts the current language first and English second, then the rest in enum order; the search
// keeps duplicates out. If English is current, nothing is put in front and the whole list follows
// the enum.
void LanguageSetupDialog::OnStort() {
  langListNew.clear();
  auto current = Language::LanguageMg::Instance().languageType;
  if (current != ELanguageType::English) {
    langListNew.push_back(current);
    langListNew.push_back(ELanguageType::English);
  }
  for (int i = 0; i < Language::kLanguageCount; ++i)
    if (std::find(langListNew.begin(), langListNew.end(), ELanguageType(i)) == langListNew.end())
      langListNew.push_back(ELanguageType(i));
}

void LanguageSetupDialog::InitData() {
  openedWith_ = Language::LanguageMg::Instance().languageType;
  buttons_.Add(selGo.get(), [this] { OnSel(); });
  InitMap();
  OnStort();
}

void LanguageSetupDialog::InitView() {
  const auto* t = DialogFrame::Texts();
  if (selTxt) selTxt->SetText(t && t->TipsMsg ? t->TipsMsg->SelLanguage : "");
  if (!contentTf) return;
  auto& res = eng::Engine::Get().resources();
  auto current = Language::LanguageMg::Instance().languageType;
  // Centre of the first row, measured from the middle of the content. Thirteen languages make it
  // 13 * 130 + 20 = 1710 high, so top is 855 - 10 - 65 = 780 and the last row sits at 780 - 12 *
  // 130 = -780.
  const float top = contentTf->size().y / 2 - 10 - kRow / 2;
  for (size_t i = 0; i < langListNew.size(); ++i) {
    eng::Node* n = res.Instantiate(LanguageItemMg::kTemplate, contentTf.get());
    auto* item = n ? n->GetComponent<LanguageItemMg>() : nullptr;
    if (!item) continue;
    ELanguageType type = langListNew[i];
    n->SetName(Language::ToString(type));
    n->SetAnchoredPosition({0, top - float(i) * kRow});
    item->Init(langMap[type], type, type == current);
    item->ClickCallback = [this](ELanguageType picked) { SetLanguage(picked); };
    mItemMgList.push_back(item);
  }
}

// Clears the mark on every row, the picked one included, and puts the picked language's name in
// the title. No file is read yet.
void LanguageSetupDialog::SetLanguage(ELanguageType type) {
  for (auto& item : mItemMgList)
    if (item) item->SetIsClick(false);
  if (selTxt) {
    selTxt->SetText(langMap[type]);
    selTxt->SetLanguage(Language::ToString(type));
  }
  Language::LanguageMg::Instance().languageType = type;
}

void LanguageSetupDialog::Cancel() {
  // Once confirmed, the files are on their way in the new language: the dialog finishes.
  if (confirming_) return;
  Language::LanguageMg::Instance().languageType = openedWith_;
  Close();
}

void LanguageSetupDialog::OnSel() {
  // Set before the reads start, so that a Cancel during them returns at once and cannot switch
  // languageType back.
  confirming_ = true;
  StartRoutine(GameConfig::Instance().GetJosn(Language::ToString(Language::LanguageMg::Instance().languageType)));
  StartRoutine(Language::LanguageMg::Instance().GetLangJosn());
  StartRoutine(WaitForBoth());
}

eng::Routine LanguageSetupDialog::WaitForBoth() {
  eng::WaitUntil bothRead([] {
    return GameConfig::Instance().GameInfoLangSetEnd && Language::LanguageMg::Instance().GameLangSetEnd;
  });
  co_await bothRead;
  if (auto* ui = UIMg::Instance()) ui->OpenDialog(ActivityUrls::GameHome, true);
  // Reached only after both reads have ended, so a cancelled choice is not remembered.
  LocalStorageUtil::SetString(LocalStorageKey::SetUpLanguage, Language::ToString(Language::LanguageMg::Instance().languageType));
}

}  // namespace dp
