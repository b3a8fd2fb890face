#pragma once

namespace OrvelCore::Game::GameSettings {

// Extra vertex channels a UI canvas passes to its shaders; flags, authored as their sum.
enum class CanvasShaderChannels : int {
    None = 0,
    TexCoord1 = 1,
    TexCoord2 = 2,
    TexCoord3 = 4,
    Normal = 8,
    Tangent = 16,
};

} // namespace OrvelCore::Game::GameSettings
