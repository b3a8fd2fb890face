#pragma once

#include <string_view>

namespace OrvelCore::Game::Controllers {

// The order of two version texts for the services that act on an update: major, then minor, then
// build, a missing number counting as 0, so "1.2" and "1.2.0" are one version. A number that cannot
// be read is logged as AppVersion logs it and counts as 0. AppVersion::HIGHER when a is the newer,
// LOWER when it is the older, EQUAL otherwise.
int CompareVersions(std::string_view a, std::string_view b);

} // namespace OrvelCore::Game::Controllers
