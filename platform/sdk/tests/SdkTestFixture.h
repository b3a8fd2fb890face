/*
 * Gives SDK tests a world to advance in time, a restarted SDK and access to the events file it
 * writes. A test calls Start, usually with Quick, then runs the world and reads back results.
 */
#pragma once

#include "platform/engine/core/World.h"
#include "platform/engine/test_support/DataFolderTest.h"
#include "platform/sdk/Quillon.h"
#include "platform/sdk/SdkControl.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace SdkTests {

// A world with a fresh persistent data folder and the SDK started again with the given settings.
class SdkTestFixture : public EngineTesting::DataFolderTest {
protected:
    SdkTestFixture()
        : DataFolderTest("ov-sdk") {}
    void TearDown() override {
        // The world is shut down first, while what the base fixture set up is still in place.
        world.Shutdown();
        DataFolderTest::TearDown();
    }

    // Restarts the one shared SDK instance, so a test may call this once per case in a loop.
    QuillonSdk::SdkControl Start(const QuillonSdk::SdkSettings& settings) {
        QuillonSdk::SdkControl control(QuillonSdk::Quillon::Instance());
        control.Restart(settings);
        return control;
    }
    static QuillonSdk::SdkSettings Quick() {
        QuillonSdk::SdkSettings settings;
        settings.initializeDelay = 0.5;
        settings.loadTime = 1.0;
        settings.duration = 2.0;
        return settings;
    }
    std::vector<std::string> EventFileLines() const {
        std::vector<std::string> lines;
        // The path matches the default eventsFile setting; if the file does not exist, the result
        // is empty.
        std::ifstream in(base / "Analytics" / "events.jsonl");
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        return lines;
    }

    Engine::World world;
};

} // namespace SdkTests
