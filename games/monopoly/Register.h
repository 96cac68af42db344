#pragma once

namespace eng {
class Resources;
}

namespace Monopoly {

/// Registers the board game ("MonopolyGame"): its pictures, its clips and its template.
void Register(eng::Resources& resources);

}  // namespace Monopoly
