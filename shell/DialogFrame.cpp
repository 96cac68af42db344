/*
 * Builds the shared parts of dialogs and wires their input. A dialog makes its Root, puts a Panel
 * and ActionButtons under it, then hooks presses with OnClick and keyboard control with Focus.
 * Texts and Or supply its words, with a fallback for empty ones.
 */
#include "shell/DialogFrame.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuild.h"
#include "lang/LanguageMg.h"
#include "util/GameChrome.h"
#include "util/Palette.h"
#include "util/SoundUtil.h"

namespace dp::DialogFrame {

eng::Node* Root(eng::Node* parent, const std::string& name) {
  eng::Node* root = eng::UiBuild::MakeStretched(name, parent);
  root->AddComponent<eng::Image>()->SetColor(Palette::Night.WithAlpha(0.55f));
  return root;
}

eng::Node* Panel(eng::Node* root, eng::Vec2 size, eng::Vec2 at) {
  auto* panel = eng::UiBuild::MakeImage("Panel", root, at, size, Palette::Paper);
  panel->SetRoundRect(70);
  panel->SetShadow({0, -20}, 36, Palette::Shadow);
  return panel->node();
}

eng::Node* ActionButton(eng::Node* parent, const std::string& name, eng::Vec2 at, eng::Vec2 size, eng::Color color,
                        const std::string& label, eng::Color labelColor) {
  auto* b = eng::UiBuild::MakeButton(name, parent, at, size, color);
  auto* img = b->node()->GetComponent<eng::Image>();
  // Half the height as radius gives full round ends: a 400 by 100 button gets radius 50, a 370 by
  // 70 label box and 38-point text.
  img->SetRoundRect(size.y / 2);
  img->SetShadow({0, -10}, 18, Palette::Shadow);
  auto* t = GameChrome::Label(b->node(), "Text", label, {0, 0}, {size.x - 30, size.y - 30}, size.y * 0.38f, labelColor);
  t->SetBold(true);
  return b->node();
}

uint64_t OnClick(eng::Node* node, std::function<void()> fn) {
  auto* b = node ? node->GetComponent<eng::Button>() : nullptr;
  if (!b) return 0;
  // The sound comes before fn, because fn may close the dialog that owns the button.
  return b->onClick.Add([fn = std::move(fn)] {
    SoundUtil::Instance().PlaySoundClip(ESoundName::game_sound_tap, 1);
    fn();
  });
}

void Unsubscribe(eng::Node* node, uint64_t id) {
  // The condition reads as (node && id), so a destroyed node or an id of 0 does nothing.
  if (auto* b = node && id ? node->GetComponent<eng::Button>() : nullptr) b->onClick.Remove(id);
}

eng::FocusNavigator* Focus(eng::Node* root, std::initializer_list<eng::Node*> controls, eng::Node* start,
                           eng::Node* back) {
  auto* nav = root->AddComponent<eng::FocusNavigator>();
  nav->ring.line = Palette::Gold;
  nav->ring.halo = Palette::Night.WithAlpha(0.5f);
  nav->ring.edge = Palette::Paper.WithAlpha(0.9f);
  // The order of controls is the order in which they are added to the navigator.
  for (eng::Node* c : controls) nav->Add(c);
  nav->SetStart(start);
  if (back) nav->SetBackControl(back);
  return nav;
}

const Language::ILanguageData* Texts() {
  // The pointer leads into LanguageMg's own data, which a later language load overwrites; ask
  // again rather than keep it.
  auto& lang = Language::LanguageMg::Instance();
  return lang.LanguageData ? &*lang.LanguageData : nullptr;
}

std::string Or(const std::string& s, const char* fallback) { return s.empty() ? fallback : s; }

}  // namespace dp::DialogFrame
