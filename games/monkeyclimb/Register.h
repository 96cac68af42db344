#pragma once

namespace eng {
class Resources;
}

namespace MonkeyJumping {

/// Registers "MonkeyJumpingGame": its pictures, its clips and its template.
void Register(eng::Resources& resources);

}  // namespace MonkeyJumping
