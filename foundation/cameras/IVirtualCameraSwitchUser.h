#pragma once

#include <string_view>

namespace OrvelCore::Game::Cameras {

// Marks what may switch the virtual camera by walking into a camera switch trigger (the player's
// character): borne by the collider's object or a parent of it. The collider's object also carries
// the tag below.
class IVirtualCameraSwitchUser {
public:
    virtual ~IVirtualCameraSwitchUser() = default;
};

inline constexpr std::string_view kVirtualCameraSwitchUserTag = "VirtualCameraSwitchUser";

} // namespace OrvelCore::Game::Cameras
