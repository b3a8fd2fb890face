#pragma once

#include "framework/levels_economy/tests/support/SaveFolderFixture.h"
#include "framework/test_support/SettingsComposition.h"

namespace EconomyTests {

// A save folder with an assets root of its own, where a test writes the central settings and their
// modules; a fresh static root container.
class SettingsFixture : public FrameworkTesting::SettingsComposition<SaveFolderFixture> {
protected:
    void SetUp() override {
        SaveFolderFixture::SetUp();
        StartComposition(base / "Assets");
    }
    void TearDown() override {
        EndComposition(world);
        SaveFolderFixture::TearDown();
    }
};

} // namespace EconomyTests
