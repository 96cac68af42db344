#include "games/answer/Register.h"

#include "games/answer/AnswerTemplate.h"

namespace AnswerGame {

void Register(eng::Resources& resources) { RegisterAnswerTemplate(resources); }

}  // namespace AnswerGame
