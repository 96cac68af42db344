#include "games/answer/Register.h"

#include "games/answer/AnswerTemplate.h"

namespace dp {

void RegisterAnswerGame(eng::Resources& resources) { AnswerGame::RegisterAnswerTemplate(resources); }

}  // namespace dp
