#pragma once

namespace eng {
class Resources;
}

namespace AnswerGame {

/// Registers the template "GamePrefabs/AnswerGame", its skin picture and its clips.
void Register(eng::Resources& resources);

}  // namespace AnswerGame
