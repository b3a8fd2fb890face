#pragma once

#include "platform/engine/assets/ClassInfo.h"

namespace OrvelSDK::Modules::QuillonMediator {

// How the scene's mediator names level progression.
struct QLSceneOptions {
    // "<level number>:<stage id>" instead of the stage id alone.
    bool includeLevelNumInProgressionId = true;

    static void Describe(Engine::ClassInfo<QLSceneOptions>& c) {
        c.Field("includeLevelNumInProgressionId", &QLSceneOptions::includeLevelNumInProgressionId);
    }
};

} // namespace OrvelSDK::Modules::QuillonMediator
