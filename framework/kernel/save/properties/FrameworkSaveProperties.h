#pragma once

#include "foundation/declarations/OVStr.h"
#include "foundation/tools/DateTime.h"
#include "framework/kernel/save/api/FileSaveProperty.h"

#include <string>

// The framework's named persistent values. The two of the domain "App" lie in Saves/App.data, the
// others in the save-file library's default file.
namespace OrvelCore::Game::SaveProperties {

// When the game first ran; the minimum date-time until the first-run service records it.
class FirstRunDateTimeSaveProperty : public Api::FileSaveProperty<OrvelCore::Tools::DateTime> {
public:
    FirstRunDateTimeSaveProperty() { SetDomain(std::string(Misc::OVStr::App)); }
    std::string key() const override { return "FirstRun"; }
    OrvelCore::Tools::DateTime defaultValue() const override { return OrvelCore::Tools::DateTime::min(); }
};

// The application version of the last run; on a first run it reads as the running version.
class LastRunAppVersionSaveProperty : public Api::FileSaveProperty<std::string> {
public:
    LastRunAppVersionSaveProperty() { SetDomain(std::string(Misc::OVStr::App)); }
    std::string key() const override { return "LastRunAppVersion"; }
    std::string defaultValue() const override;
};

class GameComplexityTunerBiasSaveProperty : public Api::FileSaveProperty<float> {
public:
    std::string key() const override { return "GameComplexityTunerBias"; }
    float defaultValue() const override { return 1.0f; }
};

class HapticEnabledSaveProperty : public Api::FileSaveProperty<bool> {
public:
    std::string key() const override { return "Haptic"; }
    bool defaultValue() const override { return true; }
};

class JoystickVisibilityByUserSaveProperty : public Api::FileSaveProperty<bool> {
public:
    std::string key() const override { return "JoystickVisibility"; }
    bool defaultValue() const override { return true; }
};

class LevelNumSaveProperty : public Api::FileSaveProperty<int> {
public:
    std::string key() const override { return std::string(Misc::OVStr::Level); }
    int defaultValue() const override { return 0; }
};

class LevelPrevPlayedIndexSaveProperty : public Api::FileSaveProperty<int> {
public:
    std::string key() const override { return std::string(Misc::OVStr::LevelPrevPlayed); }
    int defaultValue() const override { return -1; }
};

class LevelPrevPlayedIndexWinSaveProperty : public Api::FileSaveProperty<bool> {
public:
    std::string key() const override { return std::string(Misc::OVStr::LevelPrevPlayedWin); }
    bool defaultValue() const override { return true; }
};

class MusicEnabledSaveProperty : public Api::FileSaveProperty<bool> {
public:
    std::string key() const override { return "Music"; }
    bool defaultValue() const override { return true; }
};

class SoundsEnabledSaveProperty : public Api::FileSaveProperty<bool> {
public:
    std::string key() const override { return "Sounds"; }
    bool defaultValue() const override { return true; }
};

} // namespace OrvelCore::Game::SaveProperties
