#pragma once
#include "engine/base/Color.h"
#include "util/Palette.h"

namespace dp {

/// The two sides as the trace and the pictures name them: red plays from the bottom half,
/// blue from the top.
namespace Sides {
inline constexpr const char* Name(bool red) { return red ? "red" : "blue"; }
inline constexpr eng::Color Colour(bool red) { return red ? Palette::Red : Palette::Blue; }
inline constexpr eng::Color Deep(bool red) { return red ? Palette::RedDeep : Palette::BlueDeep; }
inline constexpr eng::Color Light(bool red) { return red ? Palette::RedLight : Palette::BlueLight; }
}  // namespace Sides

}  // namespace dp
