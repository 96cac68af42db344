#pragma once

namespace eng {
class Resources;
}

namespace dp {

/// Registers the shell's clips under "Sound/", synthesised when first needed: the interface
/// tap, the background music, the countdown, the start whistle, the end gong and the fanfare.
/// Minigames register their own clips beside their templates.
void RegisterShellSounds(eng::Resources& resources);

}  // namespace dp
