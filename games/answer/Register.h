#pragma once

namespace eng {
class Resources;
}

namespace dp {

/// Registers the template "GamePrefabs/AnswerGame", its skin picture and its clips.
void RegisterAnswerGame(eng::Resources& resources);

}  // namespace dp
