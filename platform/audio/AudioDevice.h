#pragma once

namespace Engine {
class World;
} // namespace Engine

namespace Audio {

// Sends the world's sound to the default sound device from now on, queued by the main thread about
// 60 ms ahead of what plays (SDL plays the queue on its own thread; none of ours runs there). Only
// the windowed program calls it. When no device opens it warns once, naming SDL's reason, and the
// game goes on silent. Gives whether a device is open.
bool OpenAudioDevice(Engine::World& world);

} // namespace Audio
