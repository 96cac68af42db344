#pragma once

namespace eng {
class Resources;
}
namespace dp {
struct GameKeyHelp;
}

namespace SuperMinersGame {

/// Registers "SuperMinersGame": its pictures, its clips and its template.
void Register(eng::Resources& resources);

/// Its keys at one keyboard, for its information dialog.
dp::GameKeyHelp Keys();

}  // namespace SuperMinersGame
