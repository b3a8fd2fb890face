/*
 * The warning about a missing drawer is given once per object, because its flag stays set even
 * after a drawer comes and goes.
 */
#include "platform/engine/render/CameraRendering.h"

#include "platform/log/Log.h"

namespace Engine {

bool CameraRendering::Render(Camera& camera) {
    if (_drawer) {
        _drawer(camera);
        return true;
    }
    if (!_reportedMissing) {
        _reportedMissing = true;
        Log::Warning(
            "A camera cannot be rendered on demand without a renderer; its target is left as it was");
    }
    return false;
}

} // namespace Engine
