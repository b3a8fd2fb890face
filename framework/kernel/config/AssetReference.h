#pragma once

#include "platform/engine/assets/FieldCodec.h"

#include <string>

namespace OrvelCore::Game::Configs {

// The address of an asset that is loaded when it is needed rather than with the settings (a window
// template, say): its path below the assets root, authored as that path (or null). A path with no file
// behind it is reported while reading and leaves the reference empty.
class AssetReference {
public:
    AssetReference() = default;
    explicit AssetReference(std::string path)
        : _path(std::move(path)) {}

    const std::string& path() const { return _path; }
    bool empty() const { return _path.empty(); }
    bool operator==(const AssetReference& other) const = default;

private:
    std::string _path;
};

} // namespace OrvelCore::Game::Configs

template <>
struct Engine::FieldCodec<OrvelCore::Game::Configs::AssetReference> {
    static bool Read(const Json& json, OrvelCore::Game::Configs::AssetReference& value, ReadContext& context);
    static Json Write(const OrvelCore::Game::Configs::AssetReference& value, WriteContext& context);
};
