#pragma once

namespace Tween {

// How a tween plays its second and later loops. `Restart` plays each loop from the start value;
// `Yoyo` plays every second loop backwards; `Incremental` continues each loop from where the last one
// ended (the change is added once per completed loop). Sequences treat `Incremental` as `Restart`.
enum class LoopType { Restart, Yoyo, Incremental };

} // namespace Tween
