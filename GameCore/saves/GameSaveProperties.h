#pragma once

#include "framework/kernel/save/api/FileSaveProperty.h"
#include "platform/di/Interfaces.h"
#include "platform/engine/assets/ClassInfo.h"

#include <string>

namespace GameCore {

// The wood already paid into the buy platform that is active now.
class PaidWoodSaveProperty : public OrvelCore::Game::SaveProperties::Api::FileSaveProperty<int> {
public:
    std::string key() const override { return "PaidWood"; }
    int defaultValue() const override { return 0; }
};

// The soft currency already paid into the buy platform that is active now.
class PaidSCSaveProperty : public OrvelCore::Game::SaveProperties::Api::FileSaveProperty<int> {
public:
    std::string key() const override { return "PaidSC"; }
    int defaultValue() const override { return 0; }
};

} // namespace GameCore
