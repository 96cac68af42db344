#pragma once

namespace eng {
class Resources;
}

namespace dp {

/// The icons of the settings box and the rating stars, drawn by code under "Home/".
void RegisterSettingsArt(eng::Resources& resources);

}  // namespace dp
