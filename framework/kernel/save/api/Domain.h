#pragma once

#include <optional>
#include <string>

namespace OrvelCore::Game::SaveProperties::Api {

// A save domain's name. No name is the default domain (the save-file library's default file); an empty
// name is a named domain like any other for the domain rules, but shares the default file.
using Domain = std::optional<std::string>;

// True for no name and for the empty name: neither has a file or a registry entry of its own.
inline bool IsDefaultDomain(const Domain& domain) {
    return !domain || domain->empty();
}

} // namespace OrvelCore::Game::SaveProperties::Api
