#pragma once

#include <string>

namespace SaveFile {

// Which file a value lives in: a path relative to the layer's base folder, or none for the layer's
// default file. Every file is sealed with AES-256-GCM.
class FileSettings {
public:
    FileSettings() = default;
    explicit FileSettings(std::string path)
        : _path(std::move(path)) {}

    const std::string& path() const { return _path; }
    void SetPath(std::string path) { _path = std::move(path); }
    bool isDefaultFile() const { return _path.empty(); }

private:
    std::string _path;
};

} // namespace SaveFile
