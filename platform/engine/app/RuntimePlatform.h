#pragma once

#include <string_view>

namespace Engine {

// The platforms the authored settings carry values for. The game ships for Android; the others exist so
// per-platform values can be selected and tested.
enum class RuntimePlatform { Android, IOS, WebGL, Editor };

std::string_view RuntimePlatformName(RuntimePlatform platform);

} // namespace Engine
