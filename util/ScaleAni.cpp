/*
 * Remembers the node's scale on waking; a click then runs a shrink and a return of 0.2 seconds
 * each.
 */
#include "util/ScaleAni.h"

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "util/SoundUtil.h"

namespace dp {

void ScaleAni::Awake() { oldV3 = node()->localScale(); }

void ScaleAni::OnPointerClick(eng::PointerEventData&) {
  SoundUtil::Instance().PlaySoundClip(ESoundName::game_sound_tap, 1);
  // A tap during a bounce replaces it, and the new one still ends at oldV3, so quick taps do not
  // add up.
  eng::tween::Kill(node());
  auto seq = eng::tween::NewSequence(node());
  seq->Append(eng::tween::Scale(node(), oldV3 * 0.8f, 0.2f));
  seq->Append(eng::tween::Scale(node(), oldV3, 0.2f));
}

}  // namespace dp
