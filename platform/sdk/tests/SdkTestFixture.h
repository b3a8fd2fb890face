#pragma once

#include "platform/engine/app/Application.h"
#include "platform/engine/core/World.h"
#include "platform/sdk/Quillon.h"
#include "platform/sdk/SdkControl.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace SdkTests {

// A world with a fresh persistent data folder and the SDK started again with the given settings.
class SdkTestFixture : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "ov-sdk-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        base = pattern;
        Engine::Application::SetDataPaths(base, base / "cache");
    }
    void TearDown() override {
        world.Shutdown();
        Engine::Application::Reset();
        std::error_code error;
        std::filesystem::remove_all(base, error);
    }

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
        std::ifstream in(base / "Analytics" / "events.jsonl");
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        return lines;
    }

    Engine::World world;
    std::filesystem::path base;
};

} // namespace SdkTests
