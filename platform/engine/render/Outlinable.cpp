/*
 * Looks the outlined renderers up afresh on each call, keeping no list.
 */
#include "platform/engine/render/Outlinable.h"

#include "platform/engine/render/Renderer.h"

namespace Engine {

std::vector<Renderer*> Outlinable::renderers() const {
    return GetComponentsInChildren<Renderer>();
}

} // namespace Engine
