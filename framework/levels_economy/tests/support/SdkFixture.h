#pragma once

#include "framework/levels_economy/tests/support/SettingsFixture.h"
#include "platform/sdk/Quillon.h"
#include "platform/sdk/SdkControl.h"

#include <fstream>
#include <string>
#include <vector>

namespace EconomyTests {

// The settings fixture with the SDK stand-in started again: initialised after 0.1 s, ads loaded
// after 0.5 s, shows of 1 s.
class SdkFixture : public SettingsFixture {
protected:
    void SetUp() override {
        SettingsFixture::SetUp();
        sdkSettings.initializeDelay = 0.1;
        sdkSettings.loadTime = 0.5;
        sdkSettings.duration = 1.0;
        Sdk().Restart(sdkSettings);
    }
    static QuillonSdk::SdkControl Sdk() { return QuillonSdk::SdkControl(QuillonSdk::Quillon::Instance()); }
    // Initialised and with both ads loaded.
    void Ready() { world.RunFor(0.6f); }
    std::vector<std::string> EventsFileLines() const {
        std::vector<std::string> lines;
        std::ifstream in(QuillonSdk::Quillon::Instance().eventsFile());
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        return lines;
    }

    QuillonSdk::SdkSettings sdkSettings;
};

} // namespace EconomyTests
