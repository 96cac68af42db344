/*
 * Shows a question's text, and does nothing while no text component is attached.
 */
#include "games/answer/AnswerTitleMg.h"

#include "engine/ui/Text.h"

namespace AnswerGame {

void AnswerTitleMg::SetTitle(const std::string& title) {
  if (titleTxt) titleTxt->SetText(title);
}

}  // namespace AnswerGame
