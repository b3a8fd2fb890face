/*
 * Turns a platform value into a string literal, so the returned view stays valid for the whole
 * run.
 */
#include "platform/engine/app/RuntimePlatform.h"

namespace Engine {

std::string_view RuntimePlatformName(RuntimePlatform platform) {
    switch (platform) {
    case RuntimePlatform::Android:
        return "Android";
    case RuntimePlatform::IOS:
        return "IOS";
    case RuntimePlatform::WebGL:
        return "WebGL";
    case RuntimePlatform::Editor:
        return "Editor";
    }
    // Reached only by a value outside the enumerators.
    return "Unknown";
}

} // namespace Engine
