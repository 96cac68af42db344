#pragma once

namespace eng {
class Animator;
}

namespace Monopoly {

/// The named animation states of the board game, as procedural clips.
namespace MonopolyAnimations {
/// "monopoly_animation_Idle_red/blue" (a gentle bob) and "monopoly_animation_move_red/blue"
/// (one hop per square).
void AddTokenStates(eng::Animator& animator);
/// "monopoly_animation_pay", "..._positiveBuff_red/blue", "..._negativeBuff_red/blue"; each
/// signals "AniEnd" when it is over.
void AddEffectStates(eng::Animator& animator);
/// "monopoly_animation_playDice": the die tumbling, looped.
void AddDiceStates(eng::Animator& animator);
/// "LuckAni" and "RandomAni": the card turns over, signalling "OnChange" as its face comes
/// round and "OnAniEnd" at the end.
void AddFlipStates(eng::Animator& animator);
/// Length of the card flip.
inline constexpr float kFlipSeconds = 0.6f;
}  // namespace MonopolyAnimations

}  // namespace Monopoly
