#pragma once

#include "framework/test_support/SaveFolderTest.h"
#include "platform/engine/core/World.h"
#include "platform/savefile/SaveFile.h"

namespace EconomyTests {

// A world and a fresh persistent data folder per test, with the save-file layer on it.
class SaveFolderFixture : public FrameworkTesting::SaveFolderTest {
protected:
    SaveFolderFixture()
        : SaveFolderTest("ov-economy") {}
    void TearDown() override {
        world.Shutdown();
        SaveFolderTest::TearDown();
    }
    // A new run: the save layer reads its files again.
    void Restart() { SaveFile::Configure(settings); }

    Engine::World world;
};

} // namespace EconomyTests
