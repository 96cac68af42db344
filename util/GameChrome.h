#pragma once
#include <string>

#include "engine/base/Color.h"
#include "engine/base/Vec2.h"

namespace eng {
class DrawList;
class Node;
class Resources;
class Text;
}  // namespace eng

namespace dp {

/// The look every minigame shares: the split red-and-blue backdrop, the two score badges and
/// the turn tags. Red plays from the bottom of the screen, blue from the top; in a two-player
/// game blue's pieces are turned to face the player across the device.
namespace GameChrome {

/// Registers the shared pictures under "GameAssets/".
void RegisterPictures(eng::Resources& resources);

/// A backdrop stretched over parent: blue half on top, red half below.
eng::Node* Backdrop(eng::Node* parent);

/// The rounded tile a minigame's emblem is drawn on: blue above, red below, a light seam
/// between, in the picture's box.
void DrawEmblemTile(eng::DrawList& list, eng::Vec2 min, eng::Vec2 size, eng::Color tint);

struct ScoreTexts {
  eng::Text* red = nullptr;
  eng::Text* blue = nullptr;
};
/// The two score badges, red's near the bottom edge and blue's near the top, each at the
/// given distance from the centre line.
ScoreTexts ScoreBadges(eng::Node* parent, float distanceFromCentre, bool blueFacesAcross);
/// The badges off the middle: red's at redAt from the centre, blue's at the mirror point.
ScoreTexts ScoreBadgesAt(eng::Node* parent, eng::Vec2 redAt, bool blueFacesAcross);

/// A pill that tells one side it is their turn, pulsing gently while shown.
eng::Node* TurnTag(eng::Node* parent, const std::string& name, bool red, eng::Vec2 at, bool facesAcross);

/// The one close button of every dialog and tip: a red disc with a white cross.
eng::Node* CloseButton(eng::Node* parent, const std::string& name, eng::Vec2 at);

/// A text of the current language's font.
eng::Text* Label(eng::Node* parent, const std::string& name, const std::string& text, eng::Vec2 at, eng::Vec2 size,
                 float fontSize, eng::Color color);

}  // namespace GameChrome
}  // namespace dp
