#pragma once

#include "framework/test_support/SettingsComposition.h"
#include "platform/di/Container.h"
#include "platform/engine/core/World.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace CompositionTest {

// A fresh assets root per test (settings and templates are written into it), a fresh static root
// container and a world.
class CompositionFixture : public FrameworkTesting::SettingsComposition<testing::Test> {
protected:
    CompositionFixture() {
        _root = std::filesystem::temp_directory_path() /
                ("ov-composition-" + std::to_string(::getpid()) + "-" +
                 testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(_root);
        StartComposition(_root);
    }
    void TearDown() override {
        EndComposition(world);
        std::filesystem::remove_all(_root);
    }

    // The steps noted as unbound whose text starts with the prefix.
    static std::vector<std::string> Unbound(const Di::Container& container, const std::string& prefix) {
        std::vector<std::string> steps;
        for (const std::string& step : container.unboundSteps()) {
            if (step.rfind(prefix, 0) == 0) {
                steps.push_back(step.substr(prefix.size()));
            }
        }
        return steps;
    }
    // The step numbers ("5", "11 Soft", ...) of the installer's unbound steps, in note order.
    static std::vector<std::string> UnboundStepNumbers(const Di::Container& container,
                                                       const std::string& installer) {
        std::vector<std::string> numbers;
        for (const std::string& step : Unbound(container, installer + " step ")) {
            numbers.push_back(step.substr(0, step.find(':')));
        }
        return numbers;
    }
    static bool Contains(const std::vector<std::string>& list, const std::string& text) {
        return std::find(list.begin(), list.end(), text) != list.end();
    }

    Engine::World world;

private:
    std::filesystem::path _root;
};

} // namespace CompositionTest
