/*
 * Forwards the template registration and describes the keys, left, down and right, that pick an
 * answer.
 */
#include "games/answer/Register.h"

#include "core/KeyHelp.h"
#include "games/answer/AnswerTemplate.h"

namespace AnswerGame {

void Register(eng::Resources& resources) { RegisterAnswerTemplate(resources); }

dp::GameKeyHelp Keys() {
  return dp::SameKeysBothSides("AnswerGame", {{{"left down right"}, dp::KeyDoes::PickAnswer}});
}

}  // namespace AnswerGame
