#pragma once

namespace OrvelCore::Game::Commands {

// Opens the publisher's data-privacy settings, where the platform offers them.
class IDataSettingsCommand {
public:
    virtual ~IDataSettingsCommand() = default;
    virtual bool IsDataSettingsAvailable() = 0;
    virtual void OpenDataSettings() = 0;
};

} // namespace OrvelCore::Game::Commands
