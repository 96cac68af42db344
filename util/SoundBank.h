#pragma once

namespace eng {
class Resources;
}

namespace dp {

/// Synthesises the shell's clips at start-up and registers them under "Sound/": the interface
/// tap, the background music, the countdown, the start whistle, the end gong and the fanfare.
/// Minigames register their own clips beside their templates.
void RegisterShellSounds(eng::Resources& resources);

}  // namespace dp
