#pragma once

namespace eng {
class Animator;
}

namespace NinjaEscapeGame {

/// The ninja's states on its picture: "run red" (two strides and a bob) and "Rotate red" (a
/// somersault over one flip), and the same for blue.
void AddNinjaStates(eng::Animator& animator, bool red);
/// The thorn trap's "Close": the jaws snap shut with a jolt and stay shut.
void AddThornStates(eng::Animator& animator);

}  // namespace NinjaEscapeGame
