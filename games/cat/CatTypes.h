#pragma once

namespace CatGame {

/// The cat's mouth: closed, or open while it eats.
enum class ECatState { Idle = 0, Eat = 1 };

}  // namespace CatGame
