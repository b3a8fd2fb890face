#pragma once

#include "platform/engine/assets/Assets.h"
#include "platform/engine/core/World.h"
#include "platform/engine/render/RenderTypes.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace ContentTesting {

// The build's content folder as the assets' content root, in a world of its own.
class MadeContentTest : public testing::Test {
protected:
    void SetUp() override {
        Engine::RegisterRenderTypes();
        Engine::Assets::SetContentRoot(folder);
    }
    void TearDown() override {
        Engine::Assets::UnloadAll();
        Engine::Assets::SetContentRoot({});
    }

    const std::filesystem::path folder = OV_CONTENT_FOLDER;
    Engine::World world;
};

} // namespace ContentTesting
