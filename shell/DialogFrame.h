#pragma once
#include <functional>
#include <initializer_list>
#include <string>

#include "engine/base/Color.h"
#include "engine/base/Vec2.h"
#include "lang/ILanguageData.h"

namespace eng {
class FocusNavigator;
class Node;
}

namespace dp {

/// The pieces every dialog is made of, so all of them share one look: a dimmed backdrop that
/// catches taps, a paper panel, round-ended action buttons and a close button.
namespace DialogFrame {

/// A view root stretched over parent with the dimmed backdrop; returns the root.
eng::Node* Root(eng::Node* parent, const std::string& name);
/// The paper panel centred in the root.
eng::Node* Panel(eng::Node* root, eng::Vec2 size, eng::Vec2 at = {0, 0});
/// A pill button with a label; its node carries a Button.
eng::Node* ActionButton(eng::Node* parent, const std::string& name, eng::Vec2 at, eng::Vec2 size, eng::Color color,
                        const std::string& label, eng::Color labelColor = eng::Color::White());
/// Subscribes fn (with the tap sound) to the button on node; returns the id for Unsubscribe.
uint64_t OnClick(eng::Node* node, std::function<void()> fn);
void Unsubscribe(eng::Node* node, uint64_t id);

/// The keyboard focus of a view: its controls in reading order, where the focus starts, and
/// the control that Escape presses (none: Escape closes the view). The ring wears our gold.
eng::FocusNavigator* Focus(eng::Node* root, std::initializer_list<eng::Node*> controls, eng::Node* start,
                           eng::Node* back);

/// The current language file's records, or null while none is loaded.
const Language::ILanguageData* Texts();
/// s, or the fallback while s is empty.
std::string Or(const std::string& s, const char* fallback);

}  // namespace DialogFrame
}  // namespace dp
