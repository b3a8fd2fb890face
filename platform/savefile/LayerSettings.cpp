/*
 * Reads the layer's settings from a JSON file and hands them to the shared Store, which keeps the
 * settings in use. The Configure that takes only a folder goes through FromFile first, so a bad
 * settings file throws before the Store is touched.
 */
#include "platform/savefile/LayerSettings.h"

#include "platform/log/Log.h"
#include "platform/savefile/Store.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <stdexcept>

namespace SaveFile {

std::filesystem::path LayerSettings::DefaultSettingsFile() {
    return OV_SAVEFILE_SETTINGS_FILE;
}

LayerSettings LayerSettings::FromFile(const std::filesystem::path& settingsFile,
                                      std::filesystem::path baseFolder) {
    std::ifstream in(settingsFile);
    if (!in) {
        throw std::runtime_error(
            Log::Format("Save-file settings {0} cannot be opened", settingsFile.string()));
    }
    // With exceptions off, malformed JSON gives a discarded value, which is not an object and so
    // ends in the password error below.
    const nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    // An object is required before find is called; the other branch only supplies an iterator that
    // is never dereferenced.
    const auto password = json.is_object() ? json.find("password") : json.end();
    if (!json.is_object() || password == json.end() || !password->is_string() ||
        password->get_ref<const std::string&>().empty()) {
        throw std::runtime_error(
            Log::Format("Save-file settings {0} have no password", settingsFile.string()));
    }
    LayerSettings settings;
    settings.baseFolder = std::move(baseFolder);
    settings.password = password->get<std::string>();
    try {
        // An absent field keeps the default from LayerSettings, while one of the wrong type throws
        // and is reported as malformed. The retry interval is not read from the file.
        settings.defaultFile = json.value("defaultFile", settings.defaultFile);
        settings.kdfIterations = json.value("kdfIterations", settings.kdfIterations);
        settings.fsync = json.value("fsync", settings.fsync);
    } catch (const nlohmann::json::exception&) {
        throw std::runtime_error(Log::Format("Save-file settings {0} are malformed", settingsFile.string()));
    }
    return settings;
}

void Configure(LayerSettings settings) {
    Detail::Store::instance().Configure(std::move(settings));
}

void Configure(std::filesystem::path baseFolder) {
    Configure(LayerSettings::FromFile(LayerSettings::DefaultSettingsFile(), std::move(baseFolder)));
}

const LayerSettings& layerSettings() {
    return Detail::Store::instance().settings();
}

} // namespace SaveFile
