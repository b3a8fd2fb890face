#pragma once

#include "platform/engine/assets/FieldTable.h"

namespace OrvelSDK::Modules::QuillonMediator {

// How the scene's mediator names level progression.
struct QLSceneOptions {
    // "<level number>:<stage id>" instead of the stage id alone.
    bool includeLevelNumInProgressionId = true;

    static void DescribeFields(Engine::FieldTable<QLSceneOptions>& table) {
        table.Field("includeLevelNumInProgressionId", &QLSceneOptions::includeLevelNumInProgressionId);
    }
};

} // namespace OrvelSDK::Modules::QuillonMediator
