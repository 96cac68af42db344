#pragma once

namespace eng {
class Resources;
}

namespace AnswerGame {

/// Registers the template "GamePrefabs/AnswerGame", its skin picture, its marks and its clips.
void RegisterAnswerTemplate(eng::Resources& resources);

}  // namespace AnswerGame
