#pragma once

#include "platform/engine/app/Application.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

namespace EngineTesting {

// A fresh folder per test below the system's temporary folder, named after the prefix ("<prefix>-XXXXXX")
// and removed with all it holds after the test.
class TemporaryFolderTest : public testing::Test {
protected:
    explicit TemporaryFolderTest(std::string prefix)
        : _prefix(std::move(prefix)) {}

    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / (_prefix + "-XXXXXX")).string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        base = pattern;
    }
    void TearDown() override {
        std::error_code error;
        std::filesystem::remove_all(base, error);
    }

    std::filesystem::path base;

private:
    std::string _prefix;
};

// The temporary folder as the application's persistent data folder (its cache folder below it), the
// application's own folders again after the test.
class DataFolderTest : public TemporaryFolderTest {
protected:
    using TemporaryFolderTest::TemporaryFolderTest;

    void SetUp() override {
        TemporaryFolderTest::SetUp();
        Engine::Application::SetDataPaths(base, base / "cache");
    }
    void TearDown() override {
        Engine::Application::Reset();
        TemporaryFolderTest::TearDown();
    }
};

} // namespace EngineTesting
