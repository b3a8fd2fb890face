#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>

namespace SaveFile {

// The layer's own settings: where the files lie, how they are sealed and how hard writes hold on to
// the disk. The password comes from the layer's settings file and is never logged.
struct LayerSettings {
    // Folder every relative save path is resolved against (the application's persistent data folder).
    std::filesystem::path baseFolder;
    std::string password;
    // File of the default domain, relative to the base folder.
    std::string defaultFile = "SaveFile.data";
    // PBKDF2-HMAC-SHA256 rounds for a newly created file; a file keeps the count it was made with.
    std::uint32_t kdfIterations = 100000;
    // Flush every written file and its folder to the device before a write counts as done.
    bool fsync = true;
    // How long a file whose write failed waits before the layer writes it again on its own.
    std::chrono::milliseconds retryInterval{2000};

    // The settings file compiled into the layer.
    static std::filesystem::path DefaultSettingsFile();
    // Reads password, default file, key rounds and fsync from a settings file (JSON); throws
    // std::runtime_error when the file is missing or malformed.
    static LayerSettings FromFile(const std::filesystem::path& settingsFile,
                                  std::filesystem::path baseFolder);
};

// Sets up the layer, forgetting every file read so far (the next access reads from disk again).
void Configure(LayerSettings settings);
// Sets up the layer from its compiled-in settings file with the given base folder.
void Configure(std::filesystem::path baseFolder);
// The settings in use; throws std::logic_error before the layer was configured.
const LayerSettings& layerSettings();

} // namespace SaveFile
